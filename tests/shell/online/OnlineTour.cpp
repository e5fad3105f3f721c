/*
 * Brings the online screens into one state after another and calls Shoot or ShootAs at each stop.
 * The tests fill a GameServer with sample data first and wait for its answer before a shot, so
 * that no loading overlay gets in the way unless it is the subject. Faults and stalls are set
 * through the server's intercept, after the steps that need a normal answer.
 */
#include "driver/Tour.h"
#include "model/coach/Account.h"
#include "online/AdsManager.h"
#include "online/CoachPoints.h"
#include "online/UpdatesRecorder.h"
#include "services/ZubafonOptions.h"
#include "shell/online/OnlineSteps.h"

TEST_F(Tour, Account) {
    // This visit comes before the GameServer is created, so the first shot shows the screen
    // without a server.
    Screens().ShowAccountView(AccountViewMode::Login, nullptr, {});
    Shoot("name");
    game.Back();

    GameServer server;
    server.accounts["ana@example.org"] = {};
    Screens().ShowAccountView(AccountViewMode::Login, nullptr, {});
    game.Type("email", "ana@example.org");
    game.Type("password", "secret");
    Shoot("login");
    game.Press("registerToggle");
    Shoot("local");
    game.Press("createAccountToggle");
    Shoot("sign-up");
    game.Press("loginToggle");
    PressAndWait(game, "recoverButton");
    game.Press("okButton");
    Shoot("new-password");
    game.Back();
    game.Back();

    Screens().ShowAccountView(AccountViewMode::PlayerWantsToCreateAccount,
                              std::make_shared<Account>(Account{ANA_GUID, "Ana"}), {}, [] {});
    WaitForServer(game);
    Shoot("tip");
    game.Back();

    game.AllowLoggedErrors();
    // Even the id request is answered with 503, so the screen gets no further than its connection
    // error. Logged errors have to be allowed before this.
    server.intercept = [](const auto&) { return GameServer::Response{.status = 503}; };
    Screens().ShowAccountView(AccountViewMode::CreateAccountForExistingCoach,
                              std::make_shared<Account>(Account{ANA_GUID, "Ana"}), {}, [] {});
    WaitForServer(game);
    ShootAs("AccountConnectionError");
}

TEST_F(Tour, Ads) {
    AdsManager::instance->ShowConsentPopUp();
    ShootAs("AdsConsent");
    game.Press("noButton");
    // A clip cannot be shown until one is on offer, which takes a while after the consent question
    // is answered.
    game.WaitUntil([] { return AdsManager::instance->IsRewardedAdAvailable(); });
    AdsManager::instance->ShowRewardedAd({});
    game.PassSeconds(1.5);
    Shoot();
}

TEST_F(Tour, WorldRanking) {
    GameServer server;
    CoachPoints::instance->CheckRankingPermission({});
    ShootAs("RankingConsent");
    game.Press("yesButton");

    // Replaces the whole list, so nothing the consent step may have sent remains in it. Rival 3
    // then serves as the player's own coach and rival 2 as one already followed.
    server.coaches = RivalCoaches();
    server.coaches[2].isFollowee = 1;
    ZubafonOptions::instance->lastGameCoachGuids = RivalGuid(3);
    OpenRanking(game);
    Shoot();
    game.Press("searchButton");
    game.Type("inputfield", "Rui");
    PressAndWait(game, "yesButton");
    Shoot("search");
}

TEST_F(Tour, Packages) {
    GameServer server;
    server.packages = ThreePackages();
    // Version 1 is also what the server offers, so this package counts as already downloaded.
    UpdatesRecorder::instance->AddRecordedFile({"classic", "", 1});
    OpenPackages(game);
    Shoot();

    // Set after the list has loaded, since it would stall that request too. The download then
    // stands still at 50% for the shot, and closeButton ends it.
    server.intercept = StallDownloadsHalfWay();
    game.Press("packages/1/downloadButton");
    ShootAs("PackageOpenConfirm");
    game.Press("yesButton");
    game.WaitInRealTime([&] { return game.Shows("50%"); }, "progress");
    ShootAs("PackageDownload");
    game.Press("closeButton");
}
