/*
 * Checks through a driven game how pop-ups stack, which key or button answers them and when they
 * go away. The actions handed to the dialogs append a word to `answers`, so comparing that list
 * shows which answers were given, in what order and that none came twice. An empty name from
 * TopView means that no view is left.
 */
#include <QQuickItem>
#include <gmock/gmock.h>

#include "driver/GameDriver.h"
#include "platform/FrameClock.h"
#include "platform/SceneManager.h"
#include "ui/ScreenController.h"
#include "ui/dialogs/DialogPopUpView.h"
#include "ui/dialogs/LoadingView.h"
#include "ui/dialogs/MsgDlgView.h"

using Key = GameDriver::Key;
using testing::ElementsAre;

class Dialog : public testing::Test {
protected:
    // The text is copied into the action, which may run long after the call; the fixture is held
    // by pointer and must still exist then.
    Action Notes(const std::string& answer) {
        return [this, answer] { answers.push_back(answer); };
    }

    GameDriver game;
    std::vector<std::string> answers;
};

TEST_F(Dialog, EscapeEnterAndTabAnswerOnlyTheTopDialog) {
    Screens().ShowDialogPopUp("", "Below", Notes("below yes"), Notes("below no"));
    Screens().ShowThreeDialogPopUp("Middle", Notes("middle yes"), Notes("middle no"), Notes("middle cancel"));
    Screens().ShowDialogPopUp("", "Top", Notes("top yes"), Notes("top no"));

    // Three stops on two buttons end on the first again, not in a dialog beneath.
    for (int i = 0; i < 3; ++i) {
        game.PressKey(Key::Tab);
    }
    // Enter presses the button in focus, here "no" after three tabs. Back then cancels the middle
    // dialog, and Enter in the last one, where no tab was pressed, gives "yes".
    game.PressKey(Key::Enter);
    game.Back();
    game.PressKey(Key::Enter);

    EXPECT_THAT(answers, ElementsAre("top no", "middle cancel", "below yes"));
    EXPECT_EQ(game.TopView(), "");
}

TEST_F(Dialog, AnAnswerCountsOnceAndBringsTheCheckBox) {
    const auto askAgain = std::make_shared<BooleanObj>(true);
    Screens().ShowDialogPopUpCheckBox("", "Leave?", "Ask again", Notes("yes"), Notes("no"), askAgain);
    // The tap changes the box on the screen alone. The shared value follows when the dialog is
    // answered.
    game.Tap("checkBoxButton");
    EXPECT_TRUE(askAgain->value);

    // Taken before the press, since the handle turns false once the view is gone.
    const auto dialog = game.Find<DialogPopUpView>();
    game.Press("yesButton");
    EXPECT_FALSE(askAgain->value);
    EXPECT_FALSE(dialog);

    Screens().ShowThreeDialogPopUp("Sure?", Notes("yes"), Notes("no"), Notes("cancel"));
    // Two presses in direct succession, with no step of the game asked for in between: the second
    // must not add another "cancel".
    ViewStack::instance->BackPressed();
    ViewStack::instance->BackPressed();
    EXPECT_THAT(answers, ElementsAre("yes", "cancel"));
}

// A "no" that carries an action has consequences, so Back leaves that dialog open. With an empty
// action Back may close it, and nothing is noted.
TEST_F(Dialog, EscapeGivesOnlyANoThatChangesNothing) {
    Screens().ShowDialogPopUp("", "He wants more. Agree, or he is sold", Notes("raised"), Notes("sold"));
    game.Back();
    EXPECT_EQ(game.TopView(), "DialogPopUpView");
    game.Press("yesButton");

    Screens().ShowDialogPopUp("", "Save first?", Notes("saved"), {});
    game.Back();
    EXPECT_EQ(game.TopView(), "");
    EXPECT_THAT(answers, ElementsAre("raised"));
}

TEST_F(Dialog, BlankTextAndNoChoiceAreRefused) {
    const auto typed = [this](const std::string& text) { answers.push_back(text); };
    Screens().ShowDialogInputfieldPopUp("Name", "", "", typed);
    game.TypeText("  ");
    game.PressKey(Key::Enter);
    EXPECT_TRUE(game.Shows("RANKING_ERROR_INVALID_NAME"));
    game.Back();
    Screens().ShowDialogInputfieldPopUp("Name", "", "", typed);
    game.Type("inputfield", "João");
    game.Press("yesButton");

    Screens().ShowDialogSelectionPopUp(
        "Sell", {"Club", "Auction"}, [&](int option) { typed(std::to_string(option)); }, true);
    // Back does not close the selection, as the presses that follow still reach it.
    game.Back();
    game.Press("okButton");
    EXPECT_TRUE(game.Shows("GEN_SELECT_ONE_OPTION"));
    // This press answers the error message, which lies above the selection.
    game.Press("okButton");
    game.PressText("Club");
    // The later choice replaces the earlier one. Options count from 0, so "Auction" arrives as 1.
    game.PressText("Auction");
    game.Press("okButton");

    EXPECT_THAT(answers, ElementsAre("João", "1"));
    EXPECT_EQ(game.TopView(), "");
}

TEST_F(Dialog, ARoutineWaitsForTheAnswerOfAMessageBox) {
    const auto answer = std::make_shared<MsgDlgReturnObj>();
    const std::vector<DlgViewButtonInfo> extra = {{"Squad", "Team", MsgDlgReturn::Custom1, false, Notes("squad")}};
    RoutineOwner owner;
    const RoutineHandle waiting =
        owner.Start(ZubView::Open<MsgDlgView>(MsgDlgType::YesNo, "Job", "Take it?", answer, extra)->WaitForInput());

    // In reading order: the given button, then Yes, then No.
    const auto place = [this](const char* name) { return std::pair(game.Item(name)->y(), game.Item(name)->x()); };
    EXPECT_LT(place("ButtonCustom1"), place("ButtonYes"));
    EXPECT_LT(place("ButtonYes"), place("ButtonNo"));
    // The given button runs its action but does not end the wait, and neither do Back and Enter.
    // The routine goes on only after Yes.
    game.Press("ButtonCustom1");
    game.Back();
    game.PressKey(Key::Enter);
    EXPECT_TRUE(waiting.IsRunning());
    game.Press("ButtonYes");

    EXPECT_FALSE(waiting.IsRunning());
    EXPECT_EQ(answer->Value, MsgDlgReturn::Yes);
    EXPECT_THAT(answers, ElementsAre("squad"));
}

TEST_F(Dialog, OneLoadingOverlayStaysAboveLaterViews) {
    Screens().ShowLoadingView("First");
    // A second call changes the text of the overlay. While it is up, Back and Enter do not reach
    // the message opened after it.
    Screens().ShowLoadingView("Second");
    Screens().ShowInfoPopUp("Later", Notes("ok"));
    game.Back();
    game.PressKey(Key::Enter);
    EXPECT_EQ(game.Text(), "Second");
    Screens().HideLoadingView();
    // Hiding again with no overlay left must do no harm; Enter then reaches the message and notes
    // "ok".
    Screens().HideLoadingView();
    game.PressKey(Key::Enter);

    const auto progress = Screens().ShowLoadingWithProgressView("Copying", true, Notes("cancel"));
    // Progress beyond the end is shown as 100%.
    progress->UpdateProgress(150);
    EXPECT_EQ(game.Text("progressPercentage"), "100%");
    game.Press("closeButton");
    // The close button reports the cancel and leaves the view open.
    EXPECT_TRUE(progress);
    EXPECT_THAT(answers, ElementsAre("ok", "cancel"));
}

TEST_F(Dialog, AToastGoesWithTimeAPressOrTheNextAndLetsPressesThrough) {
    Screens().ShowToastMessage("PLAYER_SELL_OPTION_TEAM", {"Ribamar", "€ 5"});
    game.PassSeconds(3.9);
    EXPECT_EQ(game.Toast(), "Sell to Ribamar for € 5");
    // After 3.9 s the toast still stands; at 4.6 s in all it must be gone.
    game.PassSeconds(0.7);
    EXPECT_FALSE(game.IsOpen("ToastMessage"));

    Screens().ShowInfoPopUp("Hello", Notes("ok"));
    Screens().ShowToastMessage("One");
    Screens().ShowToastMessage("Two");
    game.PassSeconds(0.6);
    // The message box and one toast: "Two" has taken the place of "One".
    EXPECT_EQ(ViewStack::instance->Views().size(), 2U);
    // The press goes through the toast to the button and takes the toast away as well.
    game.Press("okButton");
    EXPECT_EQ(game.Toast(), "");
    EXPECT_THAT(answers, ElementsAre("ok"));
    game.PassSeconds(5);
    // Nothing may be left that keeps asking for frames once the views are closed.
    EXPECT_EQ(FrameClock::instance->SecondsToNextWork(), std::nullopt);
}

TEST_F(Dialog, OnlyPlainInformationOutlivesItsScene) {
    SceneManager::instance->Register("Elsewhere", [] {});
    Screens().ShowInfoPopUp("The file is damaged");
    Screens().ShowDialogPopUp("", "Sell him?", Notes("yes"), Notes("no"));
    SceneManager::instance->LoadScene("Elsewhere");
    game.Step();

    EXPECT_EQ(game.Text("message"), "The file is damaged");
    // The question goes with its scene without counting as a yes or a no.
    EXPECT_THAT(answers, ElementsAre());
}
