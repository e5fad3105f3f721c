/*
 * Takes the world ranking from sending points to loading, searching, following and the cache on
 * disk. The fixture serves forty rivals and names one of them as the player's own coach; tests
 * that prepare a career bring their own. Follows are gathered while the screen is open and sent
 * when it closes, so the tests check the server after leaving. What the cache did is told from the
 * number of loads or from a coach the server does not know.
 */
#include <gtest/gtest.h>

#include "engine/DataManager.h"
#include "model/club/Team.h"
#include "model/coach/Coach.h"
#include "online/CoachPoints.h"
#include "platform/Text.h"
#include "platform/nrbf/Nrbf.h"
#include "services/LanguageController.h"
#include "services/ZubafonOptions.h"
#include "shell/online/OnlineSteps.h"

namespace {

struct RankingJourney : testing::Test {
    RankingJourney() {
        server.coaches = RivalCoaches();
        // In capitals, while the server's list has small letters (1E against 1e), so the two match
        // only if case is ignored.
        ZubafonOptions::instance->lastGameCoachGuids = Text::ToUpper(RivalGuid(30));
    }

    // Counts the loads that reached the server, so a list shown without adding to it came from the
    // cache.
    std::size_t Loads() const { return server.Received("getcoachranking").size(); }

    GameDriver game;
    GameServer server;
};

TEST_F(RankingJourney, SendPointsSeeThemThenSearchAndFollow) {
    Team* club = game.PrepareCareer();
    // This falls between rival 29 with 3,103 points and rival 30 with 3,000, so the own row lies
    // far down and has to be scrolled to.
    club->MyCoach()->totalSocialPoints = 3'050;
    CoachPoints::instance->CheckRankingPermission({});
    game.Press("yesButton");
    // The forty rivals plus the player's coach, whom the consent has just sent.
    game.WaitInRealTime([&] { return server.coaches.size() == 41; });

    OpenRanking(game);
    EXPECT_EQ(game.RowField("coaches", 0, "points"), "5,000,000,000");
    EXPECT_EQ(game.RowField("coaches", 2, "teamName"), Translate("COACH_UNEMPLOYED"));
    const int own = game.FindRow("coaches", "Ana Ribeiro");
    EXPECT_EQ(game.RowField("coaches", own, "teamName"), club->Name());
    EXPECT_EQ(game.RowField("coaches", own, "highlighted"), "true");
    EXPECT_TRUE(game.Shows("Ana Ribeiro")) << "Scrolled into sight";

    game.Press("searchButton");
    game.Type("inputfield", "Nobody");
    PressAndWait(game, "yesButton");
    EXPECT_TRUE(game.Shows("RANKING_SEARCH_RESULT_EMPTY_DESC"));
    game.Press("okButton");
    game.Press("searchButton");
    game.Type("inputfield", "Rui");
    PressAndWait(game, "yesButton");
    EXPECT_EQ(game.RowCount("coaches"), 8);
    // The first hit is rival 3, so his 375 followers become 376 in the full ranking as well,
    // before the server has heard of it.
    game.Press("coaches/0/followButton");
    game.Press("returnToRankingButton");
    EXPECT_EQ(game.RowField("coaches", 3, "numberFollowers"), "376");
    game.Press("shareButton");
    game.WaitForView("ShareSheetView");
    game.Back();
    PressAndWait(game, "backButton");
    EXPECT_EQ(game.TopView(), "");
    EXPECT_EQ(server.coaches[3].numFollowers, 376);
}

TEST_F(RankingJourney, TheCacheKeepsInStepWithFollowsAndUnfollows) {
    ZubafonOptions::instance->playWorldRanking = true;
    server.coaches[1].isFollowee = 1;
    server.coaches[2].coachGuid = "null";
    OpenRanking(game);
    EXPECT_FALSE(game.IsVisible("coaches/2/followButton")) << "A coach without a GUID cannot be followed";
    game.Press("coaches/0/followButton");
    game.Press("coaches/0/followButton");
    game.Back();
    // The two are the id request and the ranking load; two presses on the same button cancel out.
    EXPECT_EQ(server.requests.size(), 2U) << "A follow that was taken back sends nothing";

    OpenRanking(game);
    // Coach 1 was already followed, so this press stops following him.
    game.Press("coaches/1/followButton");
    game.AllowLoggedErrors();
    server.intercept = [](const auto&) { return GameServer::Response{.status = 500}; };
    PressAndWait(game, "backButton");
    // The server must work again before yesButton, which tries to send the change once more.
    server.intercept = {};
    PressAndWait(game, "yesButton");
    EXPECT_EQ(server.coaches[1].isFollowee, 0);

    OpenRanking(game);
    // Three openings needed one load, and the cache has taken over the unfollow without a new one.
    EXPECT_EQ(Loads(), 1U);
    EXPECT_EQ(game.RowField("coaches", 0, "isFollowing") + game.RowField("coaches", 1, "isFollowing"), "falsefalse");
}

TEST_F(RankingJourney, AnOldCacheIsReloadedAndStillShownWhenTheServerIsDown) {
    // Stores a ranking of the given age that holds a coach the server lacks, so seeing his name
    // proves that the cache was used. The limit lies at an hour: 59 minutes is fresh and 61 is
    // not, unless the server is down.
    const auto cacheAged = [this](int minutes) {
        std::string bytes;
        Nrbf::Write(bytes, SavedRanking{DateTime::UtcNow().AddSeconds(-60LL * minutes).ToString("yyyy-MM-dd HH:mm:ss"),
                                        {{.coachName = "Old Timer"}}});
        Files::WriteSafely(game.Folders().data / "Data" / "ranking.zub", bytes);
        OpenRanking(game);
        const bool fromCache = game.Shows("Old Timer");
        EXPECT_FALSE(game.IsVisible("coaches/0/followButton")) << "The player takes no part";
        game.Back();
        return fromCache;
    };
    EXPECT_TRUE(cacheAged(59));
    EXPECT_FALSE(cacheAged(61));
    game.AllowLoggedErrors();
    server.http.StopListening();
    EXPECT_TRUE(cacheAged(61));

    game.PrepareCareer();
    OpenRanking(game);
    EXPECT_TRUE(game.Shows("ERROR_RETRIEVING_RANKING")) << "Another career starts without a cache";
}

TEST_F(RankingJourney, TheOwnCoachAndAFollowedOneFurtherDownShowTogetherWhenTheScreenHasRoom) {
    // Rival 20 has 90,000 / 20 = 4,500 points and rival 29 has 3,103. They are nine rows apart, so
    // both are in sight only if the list is placed with the two in mind.
    ZubafonOptions::instance->lastGameCoachGuids = RivalGuid(20);
    ZubafonOptions::instance->followGuidsToSendToServer = RivalGuid(29);
    game.Resize(GameDriver::PORTRAIT);
    OpenRanking(game);
    const std::vector<std::string> inSight = game.Texts("coaches");
    for (const char* points : {"4,500", "3,103"}) {
        EXPECT_TRUE(std::ranges::count(inSight, points) > 0) << points << " in " << game.Text("coaches");
    }
}

TEST_F(RankingJourney, ALoadThatFailsStillTriesToSendTheFollowsLeftFromBefore) {
    ZubafonOptions::instance->unfollowGuidsToSendToServer = RivalGuid(3);
    game.AllowLoggedErrors();
    server.intercept = [](const GameServer::Request& request) -> std::optional<GameServer::Response> {
        // Refusing the load alone lets the waiting unfollow through, and once that is sent the
        // stored GUID must be gone.
        if (request.Command() == "getcoachranking") {
            return GameServer::Response{.status = 500};
        }
        return std::nullopt;
    };
    OpenRanking(game);
    game.WaitInRealTime([&] { return !server.Received("updatefollowees").empty() && !HasOverlay(game); });
    EXPECT_FALSE(game.IsOpen("RankingView"));
    EXPECT_TRUE(game.Shows("ERROR_RETRIEVING_RANKING"));
    EXPECT_EQ(ZubafonOptions::instance->unfollowGuidsToSendToServer, "");
}

TEST_F(RankingJourney, ARankingThatIsTurnedDownIsCachedButNeverShown) {
    int closings = 0;
    // The callback that returns false turns the ranking down. Two more steps follow the first
    // closing so that a second one would be noticed, and the ranking must still have been written
    // to the cache.
    Screens().ShowRankingView(false, false, false, [] { return false; }, [&] { ++closings; });
    EXPECT_EQ(game.TopView(), "");
    game.WaitInRealTime([&] { return closings > 0; });
    game.Step(2);
    EXPECT_FALSE(game.IsOpen("RankingView"));
    EXPECT_EQ(closings, 1);
    EXPECT_TRUE(SavedRanking::Read());
}

}  // namespace
