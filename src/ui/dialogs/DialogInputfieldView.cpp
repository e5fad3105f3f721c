/*
 * Asks for a line of text and hands it to the yes action, or runs the no action when the player
 * goes back. Both actions are kept in the view until then, and the dialog is closed before either
 * runs.
 */
#include "ui/dialogs/DialogInputfieldView.h"

#include "platform/Text.h"
#include "services/LanguageController.h"
#include "ui/ScreenController.h"

void DialogInputfieldView::Initialize(const std::string& header, const std::string& title,
                                      const std::string& placeholder,
                                      std::function<void(const std::string&)> onYesPressed, Action onNoPressed) {
    yesButtonAction = std::move(onYesPressed);
    noButtonAction = std::move(onNoPressed);
    Set({{"header", Translate(header)},
         {"title", Translate(title)},
         {"placeholder", Translate(placeholder)},
         {"text", ""},
         {"YesButton", [this] { YesButton(); }}});
    PlayOpenAnimation();
}

void DialogInputfieldView::BackPressed() {
    Close();
    RunIfSet(noButtonAction);
}

void DialogInputfieldView::YesButton() {
    Close();
    const auto text = Get<std::string>("text");
    // Only the test trims: " Ann " is passed on with its spaces. Blank text runs neither action.
    if (Text::Trim(text).empty()) {
        Screens().ShowDialogPopUp("GEN_ERROR", "RANKING_ERROR_INVALID_NAME");
    } else if (yesButtonAction) {
        yesButtonAction(text);
    }
}

void ScreenController::ShowDialogInputfieldPopUp(const std::string& title, const std::string& description,
                                                 const std::string& placeholder, TextAction yesAction,
                                                 Action noAction) {
    // The names shift by one here: the title becomes the view's header and the description its
    // title.
    ZubView::Open<DialogInputfieldView>(title, description, placeholder, std::move(yesAction), std::move(noAction));
}
