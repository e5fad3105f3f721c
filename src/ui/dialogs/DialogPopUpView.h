#pragma once

#include "ui/ZubView.h"

/// A yes or no that a dialog and its opener share.
struct BooleanObj {
    bool value = false;
};

/// The everyday dialog: a title, a text, perhaps a check box, and the buttons of one of four forms.
class DialogPopUpView : public ZubView {
public:
    enum class Form { Ok, YesNo, YesNoCancel, YesNoMoreInfo };

    struct Content {
        Form form = Form::Ok;
        std::string title;  ///< May be empty.
        std::string description;
        Action okAction;
        Action yesAction;
        Action noAction;
        Action cancelAction;
        Action moreInfoAction;
        std::string checkBoxText;
        std::shared_ptr<BooleanObj> cbChecked;  ///< With one the dialog has a check box; it gets the box's last state.
    };

    void Initialize(Content dialog);

    void YesPressed();
    void NoPressed();
    void OkPressed();
    void CancelPressed();
    void BackPressed() override;
    bool OutlivesScene() const override;

private:
    void ReadCheckBox();
    void Answer(const Action& action);

    Content content;
};
