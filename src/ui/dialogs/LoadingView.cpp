#include "ui/dialogs/LoadingView.h"

#include <algorithm>

#include "platform/Numbers.h"
#include "services/LanguageController.h"

void LoadingView::Initialize(const std::string& description) {
    Set({{"description", Translate(description.empty() ? "GEN_PLEASE_WAIT" : description)},
         {"progress", 0},
         {"progressPercentage", ""},
         {"canCancel", false}});
}

void LoadingWithProgressView::Initialize(const std::string& description, bool canCancel, Action onCancelAction) {
    LoadingView::Initialize(description);
    UpdateProgress(0);
    Set("canCancel", canCancel);
    cancelAction = std::move(onCancelAction);
}

void LoadingWithProgressView::UpdateProgress(float amount) {
    const float percent = std::min(amount, 100.0F);
    Set({{"progress", percent / 100}, {"progressPercentage", std::to_string(RoundToInt(percent)) + "%"}});
}

void LoadingWithProgressView::BackPressed() {
    if (Get<bool>("canCancel")) {
        RunIfSet(cancelAction);
    }
}
