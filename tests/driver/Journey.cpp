/*
 * Plays the game through GameDriver by pressing controls by path, typing texts and waiting for a
 * view or a condition. Longer trips are built from shorter ones: StartCareer runs StartToMenu,
 * OpenNewGame, SetUpCoach and BeginCareer, and each counts on the screen that the one before it
 * left on top. Trips that end at a hub finish in ProceedToHub, which calls Proceed until
 * TeamMainView stays on top.
 */
#include "driver/Journey.h"

#include "engine/DataManager.h"
#include "model/coach/Coach.h"
#include "shell/menu/MenuManager.h"
#include "shell/start/SplashscreenManager.h"
#include "ui/ViewStack.h"

namespace {

/// Far more screens than lie between two hubs; it only keeps a game that is stuck from hanging its test.
constexpr int MOST_STEPS_TO_HUB = 5000;

}  // namespace

// Makes a press optional: a hidden or disabled control is left alone and the answer is false. It
// looks only once, so a caller must first wait until the screen in question can be there.
bool Journey::PressIfOffered(const std::string& path) {
    const bool offered = game.IsVisible(path) && game.IsEnabled(path);
    if (offered) {
        game.Press(path);
    }
    return offered;
}

void Journey::StartToMenu() {
    game.Start();
    game.WaitUntil([this] { return game.IsOpen("SplashscreenManager"); }, "the splash");
    if (game.TopView() == "ParametersView") {
        game.Press("backButton");
    }
    game.WaitUntil(
        [] {
            // Looked up afresh at each poll, as the menu may not exist yet at the first ones.
            const ViewPointer<MenuManager> menu = ViewStack::instance->Find<MenuManager>();
            return menu && menu->HasGreeted() && !ViewStack::instance->Find<SplashscreenManager>();
        },
        "the main menu");
    game.Settle();
}

void Journey::PressPlayInMenu() {
    // A question that follows is left to the caller: OpenNewGame answers no if it is offered,
    // OpenSavedGames answers yes.
    game.Press("playButton");
    if (game.TopView() == "ParametersView") {
        game.Press("backButton");
    }
}

void Journey::OpenNewGame() {
    PressPlayInMenu();
    PressIfOffered("noButton");
    game.WaitForView("LeaguesPopUp");
}

void Journey::NameCoach(const std::string& name) {
    // The optional press below looks only once, so during loading it would miss a list of recorded
    // coaches.
    game.WaitUntil([this] { return game.TopView() != "LoadingView"; }, "the world");
    PressIfOffered("recordedCoaches/0");
    game.WaitForView("AccountView");
    PressIfOffered("registerToggle");
    game.Type("coachName", name);
    game.Press("yesButton");
}

void Journey::SetUpCoach(const std::string& name) {
    game.Press("yesButton");
    NameCoach(name);
    PressIfOffered("noButton");
    game.WaitForView("CoachesView");
}

void Journey::BeginCareer() {
    game.Press("playButton");
    // A list of coaches that is still open after the press is taken to have a question over it,
    // which is declined.
    if (game.IsOpen("CoachesView")) {
        game.Press("noButton");
    }
    ProceedToHub();
}

Team* Journey::StartCareer(const std::string& coachName) {
    StartToMenu();
    OpenNewGame();
    SetUpCoach(coachName);
    BeginCareer();
    return DataManager::instance->allCoaches.FindHumanCoach()->MyTeam();
}

void Journey::ConfirmLineUp() {
    game.Press("matchButton");
    game.WaitForView("SubstitutionsView");
    game.Press("playButton");
}

void Journey::PlayMatchDay() {
    ConfirmLineUp();
    // Without this wait Proceed could find the line-up still on top and press another of its
    // buttons.
    game.WaitUntil([this] { return game.TopView() != "SubstitutionsView"; }, "the end of the line-up");
    ProceedToHub();
}

void Journey::ProceedToHub() {
    // A hub counts only if it is still on top two frames later. When an announcement covers it in
    // between, the same round goes on to Proceed, which answers it.
    for (int step = 0; step < MOST_STEPS_TO_HUB; ++step) {
        if (game.TopView() == "TeamMainView") {
            game.Step(2);  // What a hub has to announce comes a frame after it opens.
            if (game.TopView() == "TeamMainView") {
                game.Settle();
                return;
            }
        }
        Proceed();
    }
    throw std::runtime_error("No hub came; on top is " + game.TopView() + ": " + game.Text());
}

void Journey::Proceed() {
    const std::string top = game.TopView();
    // These have nothing to press, so the step lasts until another view is on top.
    if (top.empty() || top == "LoadingView" || top == "MatchesView") {
        game.WaitUntil([&] { return game.TopView() != top; }, "the end of " + top);
        return;
    }
    game.Settle();
    // Settling can itself bring up another screen, which is left to the next call. The suggestion
    // to save is declined here because the list below would accept it with its yes button.
    if (game.TopView() != top || (game.Shows("SAVE_SUGGESTMSG") && PressIfOffered("noButton"))) {
        return;
    }
    // A done button that is shown but disabled means that the line-up is not accepted as it
    // stands.
    if (top == "SubstitutionsView" && game.IsVisible("doneButton") && !game.IsEnabled("doneButton")) {
        MakeForcedChange();
        return;
    }
    // The order decides, and one call presses one button at most: where both yesButton and
    // backButton are offered, yesButton is pressed. Going back comes last, as it may undo the way
    // forward.
    for (const char* button : {"okButton", "yesButton", "ButtonOK", "ButtonYes", "doneButton", "continueButton",
                               "takers/0", "nextButton", "backButton"}) {
        if (PressIfOffered(button)) {
            return;
        }
    }
    game.PassSeconds(1);
}

void Journey::MakeForcedChange() {
    // As a coach who follows the help: the screen takes only the presses that the change needs, one after the other.
    const auto settled = [this] { return game.IsEnabled("doneButton"); };
    // Tries each player on the pitch with everyone on the bench, then with everyone on the pitch,
    // and looks at the done button before each press so as to stop at the first change that
    // settles it. With 11 on the pitch and 7 on the bench that is at most 11 * (1 + 7 + 11) = 209
    // presses.
    const int onPitch = game.RowCount("pitch");
    const int onBench = game.RowCount("bench");
    for (int first = 0; first < onPitch && !settled(); ++first) {
        game.Press("pitch/" + std::to_string(first));
        for (int second = 0; second < onBench && !settled(); ++second) {
            game.Press("bench/" + std::to_string(second));
        }
        for (int second = 0; second < onPitch && !settled(); ++second) {
            game.Press("pitch/" + std::to_string(second));
        }
    }
    if (!settled()) {
        throw std::runtime_error("No change settles the line-up: " + game.Text());
    }
}

void Journey::ChooseFromHubMenu(const std::string& menuButton, const std::string& entry) {
    game.Press(menuButton);
    game.PressText(entry);
}

void Journey::SaveAs(const std::string& name) {
    game.Press("savedGames/0");
    game.Type("inputField", name);
    game.Press("saveButton");
    game.Step();
}

void Journey::OpenSavedGames() {
    PressPlayInMenu();
    game.Press("yesButton");
    game.WaitForView("SaveLoadView");
}

void Journey::LoadCareer(const std::string& name) {
    OpenSavedGames();
    game.PressText(name);
    // While the menu is still open Proceed could press a button on it, so the walk to the hub
    // waits until it is gone.
    game.WaitUntil([this] { return !game.IsOpen("MenuManager"); }, "the loaded career");
    ProceedToHub();
}
