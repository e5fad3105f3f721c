#pragma once

#include "services/SoundManager.h"
#include "ui/ZubView.h"

enum class MsgDlgType { Info, YesNo, Custom };
enum class MsgDlgReturn { Void, OK, Yes, No, Custom1, Custom2, Custom3, Custom4, Custom5 };

/// The answer of a message box; it outlives the box.
struct MsgDlgReturnObj {
    MsgDlgReturn Value = MsgDlgReturn::Void;
};

struct DlgViewButtonInfo {
    std::string text;       ///< A finished text. Without one, Yes, No and OK buttons say just that.
    std::string iconStyle;  ///< The style table's "Icon.<style>.Texture".
    MsgDlgReturn returnValue = MsgDlgReturn::Void;
    bool closeDialog = true;
    Action action;
};

/// A message box that a routine waits on. Its buttons are named "Button" plus their return value, as in "ButtonYes".
class MsgDlgView : public ZubView {
public:
    /// The texts are shown as given. An Info box adds OK to the buttons, a YesNo box Yes and No.
    void Initialize(MsgDlgType messageType, const std::string& title, const std::string& message,
                    std::shared_ptr<MsgDlgReturnObj> returnObj, std::vector<DlgViewButtonInfo> buttons = {});
    Routine WaitForInput() const;

    void BackPressed() override;
    std::string TemplateName() const override { return "MsgDlgView"; }

private:
    void OnButtonPressed(const DlgViewButtonInfo& buttonInfo);

    std::shared_ptr<MsgDlgReturnObj> returnValueObj;
    std::vector<DlgViewButtonInfo> buttonInfos;
};

/// A message box with a picture and a sound.
class MsgDlgImgView : public MsgDlgView {
public:
    void Initialize(MsgDlgType messageType, const std::string& title, const std::string& message,
                    const std::string& imageSprite, Sound messageSound, std::shared_ptr<MsgDlgReturnObj> returnObj,
                    std::vector<DlgViewButtonInfo> buttons = {});
};
