/*
 * Lets the player pick one option from a list and reports its index. The choice lives in the
 * view's "chosen" value, which starts as no option and is read when OK is pressed. The dialog
 * closes before the chosen or cancel action runs.
 */
#include "ui/dialogs/DialogSelectionView.h"

#include "services/LanguageController.h"
#include "ui/ScreenController.h"

namespace {

// Lies outside the indices of a list, which begin at 0.
constexpr int NO_OPTION = -1;

}  // namespace

void DialogSelectionView::Initialize(const std::string& header, const std::vector<std::string>& optionDescriptions,
                                     std::function<void(int)> onOkPressed, bool noCancelButton,
                                     Action onCancelPressed) {
    okButtonAction = std::move(onOkPressed);
    cancelButtonAction = std::move(onCancelPressed);
    // The header is translated here, but the options are shown as given, so callers translate
    // those themselves.
    Set({{"header", Translate(header)},
         {"options", optionDescriptions},
         {"chosen", NO_OPTION},
         {"canCancel", !noCancelButton},
         {"OkButton", [this] { OkButton(); }}});
    PlayOpenAnimation();
}

void DialogSelectionView::BackPressed() {
    // One value governs both the button and the back key, so a forced choice cannot be left by
    // either.
    if (Get<bool>("canCancel")) {
        Close();
        RunIfSet(cancelButtonAction);
    }
}

void DialogSelectionView::OkButton() {
    const int chosen = Get<int>("chosen");
    if (chosen == NO_OPTION) {
        Screens().ShowInfoPopUp("GEN_SELECT_ONE_OPTION");
        // The dialog stays open, so the player can still choose.
        return;
    }
    Close();
    if (okButtonAction) {
        okButtonAction(chosen);
    }
}

void ScreenController::ShowDialogSelectionPopUp(const std::string& title,
                                                const std::vector<std::string>& optionDescriptions,
                                                IndexAction okAction, bool noCancelButton, Action cancelAction) {
    ZubView::Open<DialogSelectionView>(title, optionDescriptions, std::move(okAction), noCancelButton,
                                       std::move(cancelAction));
}
