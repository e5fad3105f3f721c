/*
 * Shows a long text that either just closes or waits for a yes or no, and gives the screen
 * controller its ways to open one. Both ShowScrollableTextView overloads translate title and text
 * first, while ShowScrollableText passes them on as they are. The asks flag decides whether a back
 * press closes the page.
 */
#include "ui/dialogs/ScrollableTextView.h"

#include "services/LanguageController.h"
#include "ui/ScreenController.h"

void ScrollableTextView::Initialize(const std::string& title, const std::string& description) {
    Set({{"title", title}, {"description", description}, {"asks", false}});
}

void ScrollableTextView::Initialize(const std::string& title, const std::string& description, Action yesAction,
                                    Action noAction) {
    // This call sets asks to false, so the flag has to be raised after it.
    Initialize(title, description);
    Set("asks", true);
    Set("Answer", [this, yesAction, noAction](bool yes) {
        // The page closes before the chosen action runs, so whatever the action opens comes after
        // the close.
        Close();
        RunIfSet(yes ? yesAction : noAction);
    });
}

void ScrollableTextView::BackPressed() {
    if (!Get<bool>("asks")) {
        Close();
    }
}

void ScreenController::ShowScrollableTextView(const std::string& title, const std::string& description) {
    ZubView::Open<ScrollableTextView>(Translate(title), Translate(description));
}

void ScreenController::ShowScrollableTextView(const std::string& title, const std::string& description,
                                              Action yesAction, Action noAction) {
    ShowScrollableText(Translate(title), Translate(description), std::move(yesAction), std::move(noAction));
}

ViewPointer<ScrollableTextView> ScreenController::ShowScrollableText(const std::string& title, const std::string& text,
                                                                     Action yesAction, Action noAction) {
    return ZubView::Open<ScrollableTextView>(title, text, std::move(yesAction), std::move(noAction));
}
