/*
 * Fills the waiting overlay, with or without a progress bar, and passes the back key to the cancel
 * action.
 */
#include "ui/dialogs/LoadingView.h"

#include <algorithm>

#include "platform/Numbers.h"
#include "services/LanguageController.h"

void LoadingView::Initialize(const std::string& description, Action onBack) {
    Set({{"description", Translate(description.empty() ? "GEN_PLEASE_WAIT" : description)},
         {"progress", 0},
         {"progressPercentage", ""},
         {"canCancel", static_cast<bool>(onBack)}});
    cancelAction = std::move(onBack);
}

void LoadingView::BackPressed() {
    if (Get<bool>("canCancel")) {
        // Does not close the overlay; that is left to whoever opened it.
        RunIfSet(cancelAction);
    }
}

void LoadingWithProgressView::Initialize(const std::string& description, bool canCancel, Action onCancelAction) {
    LoadingView::Initialize(description, std::move(onCancelAction));
    UpdateProgress(0);
    // Must follow the base call, which sets this value by whether an action was given.
    Set("canCancel", canCancel);
}

void LoadingWithProgressView::UpdateProgress(float amount) {
    // 120 is cut to 100, giving a full bar and "100%"; 42.4 gives 0.424 and "42%".
    const float percent = std::min(amount, 100.0F);
    Set({{"progress", percent / 100}, {"progressPercentage", std::to_string(RoundToInt(percent)) + "%"}});
}
