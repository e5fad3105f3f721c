/*
 * Builds message boxes from a list of buttons and leaves the answer in an object shared with the
 * opener. Initialize adds the stock buttons for the type and makes a footer row of each; a press
 * stores the return value, closes the box and runs the button's action. A routine in WaitForInput
 * goes on once there is an answer or the box is closed.
 */
#include "ui/dialogs/MsgDlgView.h"

#include "platform/Enums.h"
#include "platform/Text.h"
#include "services/LanguageController.h"
#include "ui/ZubComponent.h"

namespace {

bool Agrees(const DlgViewButtonInfo& button) {
    return button.returnValue == MsgDlgReturn::Yes || button.returnValue == MsgDlgReturn::OK;
}

std::string TextOf(const DlgViewButtonInfo& button) {
    const bool hasStockText = Agrees(button) || button.returnValue == MsgDlgReturn::No;
    // A Yes button without text looks up "GEN_YES"; a Custom1 button without text stays blank.
    return button.text.empty() && hasStockText ? Translate("GEN_" + Text::ToUpper(EnumName(button.returnValue)))
                                               : button.text;
}

}  // namespace

void MsgDlgView::Initialize(MsgDlgType messageType, const std::string& title, const std::string& message,
                            std::shared_ptr<MsgDlgReturnObj> returnObj, std::vector<DlgViewButtonInfo> buttons) {
    // An opener that does not need the answer may pass none; the later code can then still use the
    // object without a check.
    returnValueObj = returnObj ? std::move(returnObj) : std::make_shared<MsgDlgReturnObj>();
    buttonInfos = std::move(buttons);
    if (messageType == MsgDlgType::YesNo) {
        // Stock buttons come after those the caller gave.
        buttonInfos.push_back({.iconStyle = "Yes", .returnValue = MsgDlgReturn::Yes});
        buttonInfos.push_back({.iconStyle = "No", .returnValue = MsgDlgReturn::No});
    } else if (messageType == MsgDlgType::Info) {
        buttonInfos.push_back({.iconStyle = "Back", .returnValue = MsgDlgReturn::OK});
    }

    std::vector<Row> footer;
    for (const DlgViewButtonInfo& button : buttonInfos) {
        // A lone button is primary whatever it returns. Each row's handler holds its own copy of
        // the button.
        footer.push_back({{"name", "Button" + std::string(EnumName(button.returnValue))},
                          {"text", TextOf(button)},
                          {"icon", ZubComponent::GetStyleValue("Icon.{0}.Texture", button.iconStyle).value_or("")},
                          {"primary", Agrees(button) || buttonInfos.size() == 1},
                          {"press", [this, button] { OnButtonPressed(button); }}});
    }
    Set({{"title", title}, {"message", message}, {"picture", ""}, {"buttons", footer}});
    PlayOpenAnimation();
}

Routine MsgDlgView::WaitForInput() const {
    // Void stands for no answer yet.
    co_await UntilClosedOr([this] { return returnValueObj->Value != MsgDlgReturn::Void; });
}

// A box with a choice, such as a job offer, is never answered by a stray key.
void MsgDlgView::BackPressed() {
    if (buttonInfos.size() == 1) {
        OnButtonPressed(buttonInfos.front());
    }
}

void MsgDlgView::OnButtonPressed(const DlgViewButtonInfo& buttonInfo) {
    if (buttonInfo.closeDialog) {
        // Stored before closing, so that a routine woken by the close finds the answer. A button
        // that does not close leaves the answer alone and can be pressed again.
        returnValueObj->Value = buttonInfo.returnValue;
        Close();
    }
    RunIfSet(buttonInfo.action);
}

void MsgDlgImgView::Initialize(MsgDlgType messageType, const std::string& title, const std::string& message,
                               const std::string& imageSprite, Sound messageSound,
                               std::shared_ptr<MsgDlgReturnObj> returnObj, std::vector<DlgViewButtonInfo> buttons) {
    MsgDlgView::Initialize(messageType, title, message, std::move(returnObj), std::move(buttons));
    // Must follow the base call, which sets the picture to an empty text.
    Set("picture", imageSprite);
    SoundManager::instance->PlaySound(messageSound, false, true);
}
