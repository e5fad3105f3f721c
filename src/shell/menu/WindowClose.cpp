#include "shell/menu/WindowClose.h"

#include "platform/SceneManager.h"
#include "screens/matchday/hub/TeamMainView.h"
#include "screens/matchday/live/MatchesView.h"
#include "services/LanguageController.h"
#include "services/util/Device.h"
#include "shell/menu/MenuManager.h"
#include "ui/ScreenController.h"
#include "ui/ViewStack.h"
#include "ui/dialogs/DialogPopUpView.h"
#include "ui/dialogs/LoadingView.h"

namespace {

/// The question a close has opened; a second close while it is open asks nothing more.
ViewPointer<DialogPopUpView> question;

void AskInCareer() {
    if (const ViewPointer<TeamMainView> hub = ViewStack::instance->Find<TeamMainView>()) {
        hub->AskToLeave(Util::QuitApplication);
        return;
    }
    Screens().ShowDialogPopUp("MENU_EXIT", "GAME_QUIT_DURING_DAY", Util::QuitApplication, {});
    // The matches wait for the answer, so that no half-time covers the question.
    const ViewPointer<MatchesView> day = ViewStack::instance->Find<MatchesView>();
    if (const ViewPointer<DialogPopUpView> asked = ViewStack::instance->Find<DialogPopUpView>(); day && asked) {
        day->HoldWhileOpen(*asked.Get());
    }
}

}  // namespace

void WindowClose::Ask() {
    if (question) {
        return;
    }
    // The overlay covers every question: work that the player may call off is called off, as Back on it would, so
    // that the question can be answered; work that may not be called off ends soon and then shows it.
    if (const ViewPointer<LoadingView> loading = ViewStack::instance->Find<LoadingView>()) {
        loading->BackPressed();
    }
    const std::string& scene = SceneManager::instance->ActiveScene();
    if (scene == "Game") {
        AskInCareer();
    } else if (scene == "Menu20") {
        MenuManager::ExitPressed();
    } else {
        // Before the menu there is nothing to lose, and a question would go with the splash.
        Util::QuitApplication();
        return;
    }
    question = ViewStack::instance->Find<DialogPopUpView>();
}
