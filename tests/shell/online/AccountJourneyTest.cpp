/*
 * Takes a coach through signing up, logging in, recovering a password and turning an account down,
 * with no server, a working one and a failing one. The account screen reports its outcome through
 * the two actions it is given, and the fixture records each call, so a test can tell that a way
 * out ran one action and no more. GameServer plays the other side: its accounts and requests show
 * what was really sent. Text typed on the screen is checked against both the server and
 * DataManager's recorded accounts.
 */
#include <gmock/gmock.h>

#include "driver/Journey.h"
#include "engine/DataManager.h"
#include "engine/GameManager.h"
#include "model/club/Team.h"
#include "model/coach/Coach.h"
#include "online/AccountCommands.h"
#include "services/LanguageController.h"
#include "shell/online/OnlineSteps.h"

using testing::ElementsAre;

namespace {

// Keeps the outcomes in the order they came, and the account of the latest completion. A second
// completion overwrites coach, so a test that needs both must copy the first.
struct AccountJourney : testing::Test {
    ScreenController::AccountAction Completes() {
        return [this](const std::shared_ptr<Account>& account) {
            // Copies the account itself, not the pointer, so later changes to the shared one do
            // not reach the test.
            coach = *account;
            endings.emplace_back("completed");
        };
    }
    Action Skips() {
        return [this] { endings.emplace_back("skipped"); };
    }
    // Opens the screen for a coach who already has a GUID and a name. The wait lets the server
    // answer the opening request first, as that answer decides which form appears.
    void OpenForExistingCoach(AccountViewMode mode) {
        Screens().ShowAccountView(mode, std::make_shared<Account>(Account{ANA_GUID, "Ana"}), Completes(), Skips());
        WaitForServer(game);
    }

    GameDriver game;
    Account coach;
    std::vector<std::string> endings;
};

TEST_F(AccountJourney, WithoutAServerANameIsEnoughAndNothingElseIsAsked) {
    Screens().ShowAccountView(AccountViewMode::Login, nullptr, Completes());
    // No GameServer runs in this test, so there is nothing to log in to and neither choice is
    // offered.
    EXPECT_FALSE(game.IsVisible("loginToggle") || game.IsVisible("createAccountToggle"));
    game.PressKey(GameDriver::Key::Enter);
    EXPECT_EQ(game.Toast(), Translate("LOGIN_INVALIDCOACHNAME"));
    game.TypeText("Ribeiro, Ana");
    game.PressKey(GameDriver::Key::Enter);
    OpenForExistingCoach(AccountViewMode::CreateAccountForExistingCoach);
    // The existing coach has a name already, so the second opening skips at once without showing a
    // screen.
    EXPECT_THAT(endings, ElementsAre("completed", "skipped"));
    EXPECT_EQ(game.TopView(), "");

    game.Restart();
    // Found by its GUID after a restart, so the account was written to disk and not just held in
    // memory.
    EXPECT_EQ(DataManager::instance->GetAccount(coach.guid, "")->coachName, "Ribeiro, Ana");
}

TEST_F(AccountJourney, SignUpThenRecoverThePasswordAndLogIn) {
    GameServer server(GameServer::Transport::Https);
    Screens().ShowAccountView(AccountViewMode::Login, nullptr, Completes());
    // No skip action was passed, so no button for it may be shown.
    EXPECT_FALSE(game.IsVisible("skipButton"));
    game.Press("registerToggle");
    game.Press("createAccountToggle");
    // The rows build on one another: what is typed stays in the form, so each row clears the
    // problem before it and meets the next. "frist" is a deliberate mismatch that the row after it
    // mends.
    const std::tuple<const char*, const char*, const char*> steps[] = {
        {"coachName", " Ana ", "EMAIL_MISSING"},
        {"email", "ana@", "EMAIL_NOT_VALID"},
        {"email", " ana@example.org ", "PASSWORD_MISSING"},
        {"password", "first", "PASSWORD_REPEAT_MISSING"},
        {"repeatPassword", "frist", "PASSWORD_DONT_MATCH"},
        {"repeatPassword", "first", "TERMS_AND_CONDITIONS_NOT_ACCEPTED"},
    };
    for (const auto& [field, text, problem] : steps) {
        game.Type(field, text);
        game.PressKey(GameDriver::Key::Enter);
        EXPECT_EQ(game.Toast(), Translate(problem));
    }
    // Each of these problems must be found on the screen itself, before anything is sent.
    EXPECT_TRUE(server.requests.empty());
    game.Press("acceptTerms");
    PressAndWait(game, "yesButton");
    // Copied because the login further down fills coach again, and the two are compared at the
    // end.
    const Account signedUp = coach;
    // The server gets the scrambled password, never the typed one, and the address without the
    // spaces typed around it.
    EXPECT_EQ(server.accounts.at("ana@example.org").pwd, AccountCommands::ScramblePassword("first"));
    EXPECT_TRUE(DataManager::instance->GetAccount(coach.guid, "")->HasCredentials());

    Screens().ShowAccountView(AccountViewMode::Login, nullptr, Completes());
    game.Type("email", "ana@example.org");
    PressAndWait(game, "recoverButton");
    game.Press("okButton");
    game.Type("password", "second");
    game.Type("repeatPassword", "second");
    // A wrong code must leave the form as it was: after the refusal only the code is typed again,
    // and the new passwords still stand.
    game.Type("code", "999");
    PressAndWait(game, "yesButton");
    EXPECT_TRUE(game.Shows("Wrong code."));
    game.Press("okButton");
    game.Type("code", GameServer::RECOVERY_CODE);
    PressAndWait(game, "yesButton");
    // Setting the new password does not log the coach in. The form returns to the login, where it
    // has to be typed once more.
    game.Type("password", "second");
    PressAndWait(game, "yesButton");

    EXPECT_THAT(endings, ElementsAre("completed", "completed"));
    // Joins GUID and name to compare both at once: the login must bring back the same coach, with
    // the name trimmed of its spaces.
    EXPECT_EQ(coach.guid + coach.coachName, signedUp.guid + "Ana");
    // Logging in updates the account already recorded under this GUID and adds no second one.
    EXPECT_EQ(DataManager::instance->allRecordedCoaches.size(), 1U);
    const Path preferences = game.Folders().config / "preferences.json";
    game.Restart();
    // The password held in memory must not stand in the file in that form. An empty password would
    // be found at position 0 and fail the check, so it cannot pass unnoticed.
    EXPECT_EQ(Files::Read(preferences).value().find(coach.password), std::string::npos);
}

TEST_F(AccountJourney, FromTheTipEveryWayOutRunsExactlyOneAction) {
    GameServer server;
    // Takes the endings out and leaves the list empty, so each way out is judged by itself.
    // ElementsAre with one value fails on none and on two.
    const auto endedBy = [&](const char* ending) {
        EXPECT_THAT(std::exchange(endings, {}), ElementsAre(ending));
        EXPECT_EQ(game.TopView(), "");
    };
    OpenForExistingCoach(AccountViewMode::PlayerWantsToCreateAccount);
    EXPECT_TRUE(game.IsVisible("acceptTerms"));
    game.Back();
    endedBy("skipped");
    OpenForExistingCoach(AccountViewMode::PlayerWantsToCreateAccount);
    game.Press("skipButton");
    endedBy("skipped");

    // From here on the server knows this GUID, so the same mode opens as a login and not as the
    // sign-up form seen above.
    server.accounts["ana@example.org"] = {ANA_GUID, "Ana", AccountCommands::ScramblePassword("secret")};
    OpenForExistingCoach(AccountViewMode::PlayerWantsToCreateAccount);
    // The server's address is shown only in part, which is why the full one is typed before it can
    // be used.
    EXPECT_EQ(game.Property("email", "text"), "a***");
    game.Type("email", "ana@example.org");
    PressAndWait(game, "recoverButton");
    game.Press("okButton");
    // Steps back from the recovery to the login and ends nothing, otherwise the list would hold a
    // skip before the completion.
    game.Back();
    game.Type("password", "secret");
    PressAndWait(game, "yesButton");
    endedBy("completed");

    game.AllowLoggedErrors();
    // With the server gone the screen can only report the failure, and confirming that counts as a
    // skip, so the game is not held up.
    server.http.StopListening();
    OpenForExistingCoach(AccountViewMode::PlayerWantsToCreateAccount);
    game.Press("okButton");
    endedBy("skipped");
}

TEST_F(AccountJourney, ACoachWhoseServerIsDownCanTryAgainOrPlayWithoutAnAccount) {
    GameServer server;
    // Answers whatever is asked with 503, so trying again fails in the same way.
    server.intercept = [](const auto&) { return GameServer::Response{.status = 503}; };
    game.AllowLoggedErrors();
    OpenForExistingCoach(AccountViewMode::CreateAccountForExistingCoach);
    PressAndWait(game, "yesButton");
    // One request came from opening the screen and one from trying again. Refusing a third attempt
    // ends in a skip.
    EXPECT_EQ(server.requests.size(), 2U);
    game.Press("noButton");
    EXPECT_THAT(endings, ElementsAre("skipped"));
    EXPECT_EQ(game.TopView(), "");
}

TEST_F(AccountJourney, TheSeasonGoesOnWhetherTheTipIsTurnedDownOrTaken) {
    GameServer server;
    Journey player(game);
    Team* club = game.StartCareer();
    player.ProceedToHub();
    // The refusal comes first, so the second round also shows that a coach who turned the tip down
    // can get it again in the same career.
    for (const bool signsUp : {false, true}) {
        // Makes the tip due now instead of after days of play.
        GameManager::instance->daysUntilSuggestRegistration = 0;
        player.ConfirmLineUp();
        // The limit ends the test if the tip never comes. The assertion after it then names the
        // screen where the season got stuck.
        for (int step = 0; step < 200 && !game.Shows("ACCOUNT_REGISTRATION"); ++step) {
            player.Proceed();
        }
        ASSERT_TRUE(game.Shows("ACCOUNT_REGISTRATION")) << game.TopView();
        game.Press("yesButton");
        WaitForServer(game);
        ASSERT_EQ(game.TopView(), "AccountView");
        if (signsUp) {
            game.Type("email", "ana@example.org");
            game.Type("password", "secret");
            game.Type("repeatPassword", "secret");
            game.Press("acceptTerms");
            PressAndWait(game, "yesButton");
        } else {
            game.Back();
        }
        // Both ways out must lead back into the season. If the screen ran no action, the hub would
        // not be reached.
        player.ProceedToHub();
    }
    EXPECT_EQ(club->MyCoach()->GetAccount()->email, "ana@example.org");
    // The new account carries the GUID the coach already had, so signing up ties it to the running
    // career's coach.
    EXPECT_EQ(server.accounts.at("ana@example.org").guid, club->MyCoach()->MyGUID());
}

/// The server's word alone makes no coach: an answer that does not say who he is, or says it in the wrong kind of
/// member, fails, and the player may try again.
TEST_F(AccountJourney, ALoginAnswerWithoutACodeANameOrAGuidIsAServerError) {
    game.AllowLoggedErrors();  // A reply that cannot be decoded is logged as an error.
    GameServer server;
    std::string reply;
    // Replaces only the answer to the login. An empty optional leaves other commands to the
    // server's usual handling, and reply is captured by reference so that each round can change
    // it.
    server.intercept = [&](const GameServer::Request& request) -> std::optional<GameServer::Response> {
        if (request.Command() == "coachlogin") {
            return GameServer::Response{reply};
        }
        return std::nullopt;
    };
    // A correct GUID member, added to most of the records so that the fault lies in the code or
    // the name alone.
    const std::string guid = std::string(R"("coachGuid": ")") + ANA_GUID + '"';
    const std::string lacking[] = {
        R"("coachName": "Ana", )" + guid,
        R"("errorCode": 0, )" + guid,
        R"("errorCode": 0, "coachName": " null ", )" + guid,
        R"("errorCode": 0, "coachName": "Ana", "coachGuid": "a1,b2")",
        R"("errorCode": 0, "coachName": "Ana")",
        R"("errorCode": "0", "coachName": "Ana", )" + guid,
        R"("errorCode": false, "coachName": "Ana", )" + guid,
        R"("errorCode": 0, "coachName": 42, )" + guid,
        R"("errorCode": 0, "coachName": "\u0000", )" + guid,
        R"("errorCode": 0, "coachName": "\u200b\t\u00a0", )" + guid,
    };
    for (const std::string& record : lacking) {
        reply = R"({"data": [{)" + record + "}]}";
        Screens().ShowAccountView(AccountViewMode::Login, nullptr, Completes());
        game.Type("email", "ana@example.org");
        game.Type("password", "secret");
        PressAndWait(game, "yesButton");
        EXPECT_TRUE(game.Shows("SERVER_ERROR")) << record;
        game.Press("okButton");
        // The error must leave the login open for another try. Stepping back then runs no action,
        // as none was given for skipping, so the endings stay empty.
        EXPECT_EQ(game.TopView(), "AccountView") << record;
        game.Back();
    }
    EXPECT_TRUE(endings.empty());
    EXPECT_TRUE(DataManager::instance->allRecordedCoaches.empty());

    // The same answer without a fault is accepted, which shows that the refusals above came from
    // the faults and not from the way the reply is built.
    reply = R"({"data": [{"errorCode": 0, "coachName": "Ana", )" + guid + "}]}";
    Screens().ShowAccountView(AccountViewMode::Login, nullptr, Completes());
    game.Type("email", "ana@example.org");
    game.Type("password", "secret");
    PressAndWait(game, "yesButton");
    EXPECT_THAT(endings, ElementsAre("completed"));
    EXPECT_EQ(coach.guid + " " + coach.coachName, std::string(ANA_GUID) + " Ana");
}

}  // namespace
