/*
 * Online commands run against a local GameServer, which records requests and can be told to answer
 * differently through intercept. A test starts routines on a RoutineOwner, lets WaitForNetwork run
 * until a condition holds, then compares the recorded requests and the noted outcomes. An ordinary
 * command takes two requests: gri fetches an id, and the command itself then carries it. Without a
 * GameServer, commands fail before any waiting.
 */
#include <gmock/gmock.h>

#include "model/database/DbTeams.h"
#include "model/database/TeamFile.h"
#include "online/AccountCommands.h"
#include "online/FollowQueue.h"
#include "online/MenuInfo.h"
#include "online/OnlineServices.h"
#include "platform/Analytics.h"
#include "platform/Log.h"
#include "platform/Network.h"
#include "platform/Text.h"
#include "services/GameVersion.h"
#include "support/GameServer.h"
#include "support/TestCareer.h"

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::UnorderedElementsAre;

namespace {

struct WebCommands : testing::Test {
    // Wraps the routine in another that stores its result, then lets the network run until there
    // is one. Capturing result by reference is fine because this method does not return before it
    // is set.
    template <class T>
    T Await(RoutineOf<T> routine) {
        std::optional<T> result;
        script.Start([&]() -> Routine { result = co_await routine; });
        WaitForNetwork([&] { return result.has_value(); });
        return *result;
    }

    // Without a result to wait for, the handle tells when the routine has finished.
    void Await(Routine routine) {
        const RoutineHandle running = script.Start(std::move(routine));
        WaitForNetwork([&] { return !running.IsRunning(); });
    }

    /// Notes the server's verdict, or the failure, in `outcomes`.
    template <class Form>
    void Send(const Form& form) {
        // Replies get the prefix "answer ", so a success is noted as "answer " with nothing behind
        // it and a refusal as "answer No account.". Failures to get a reply are noted bare, such
        // as NO_INTERNET.
        AccountCommands::Send(
            script, form,
            [this](const AccountCommands::Reply& reply) { outcomes.push_back("answer " + reply.errorMsg); },
            [this](const std::string& error) { outcomes.push_back(error); });
    }

    TestServices services;
    OnlineServices online;
    std::vector<std::string> outcomes;
    // Declared last and so destroyed first, before the services and outcomes that its routines
    // use.
    RoutineOwner script;
};

TEST_F(WebCommands, OverlappingCommandsEachSendTheirOwnIdAndPasswordsOnlyInTheBody) {
    GameServer server(GameServer::Transport::Https);
    std::string log;
    const Subscription logging = Log::Written().Subscribe([&](Log::Level, const std::string& line) { log += line; });
    // Both commands start before either is answered, so they are under way together and their
    // verdicts may come in any order.
    Send(AccountCommands::RegisterForm{"g1", "Zé Maria", "ze@x.pt", "5EC2E7"});
    Send(AccountCommands::CoachHasAccountForm{"g2", "a b&c"});
    WaitForNetwork([&] { return outcomes.size() == 2; });

    EXPECT_THAT(outcomes, UnorderedElementsAre("answer ", "answer No account."));
    const std::string standard =
        R"(\.asp\?filler=0&lang=EN&version=[0-9.]+&did=.{10}&os=[^& ]+&nocrypt=1&nocs=1&json=1)";
    EXPECT_THAT(server.Received("gri").at(0).target, MatchesRegex("/commands/gri" + standard + "&next=coach[a-z]+"));
    // This form travels in the address, so its text is escaped: the space turns into a plus and
    // the ampersand into %26.
    EXPECT_THAT(server.Received("coachhasaccount").at(0).target,
                MatchesRegex(".*" + standard + R"(&coachGuid=g2&coachName=a\+b%26c&gri=id%2[fF][0-9])"));
    const GameServer::Request post = server.Received("coachregister").at(0);
    EXPECT_THAT(post.method + post.target, MatchesRegex("POST/commands/coachregister" + standard + "&gri=[^&]+"));
    // The registration form, password included, is in the body alone; the target checked above
    // ends with the id.
    EXPECT_EQ(post.body, "coachGuid=g1&coachName=Z%c3%a9+Maria&email=ze%40x.pt&pwd=5EC2E7");
    EXPECT_EQ(log.find("5EC2E7"), std::string::npos);
}

TEST_F(WebCommands, PasswordsFollowNoRedirectAndNeverGoOverPlainHttpToAnotherMachine) {
    GameServer elsewhere;
    GameServer server;
    server.intercept = [&](const GameServer::Request& request) -> std::optional<GameServer::Response> {
        // The id request is answered normally so that the login itself gets sent and meets the
        // redirect.
        if (request.Command() == "gri") {
            return std::nullopt;
        }
        // Status 307 asks for the same method and body again, so a client that followed it would
        // pass the password on to the other server.
        return GameServer::Response{.status = 307, .location = elsewhere.http.Root() + request.target};
    };
    Send(AccountCommands::LoginForm{"a@x.pt", "5EC2E7"});
    WaitForNetwork([&] { return !outcomes.empty(); });
    EXPECT_THAT(outcomes, ElementsAre("HTTP/1.1 307 Status"));
    EXPECT_THAT(elsewhere.requests, IsEmpty());

    // 0.0.0.0 is no loopback address, yet a connection to it stays on this machine and would reach the server.
    const std::string unsafeRoot = Text::Replace(server.http.Root(), "127.0.0.1", "0.0.0.0");
    Await(Util::SendCommand({unsafeRoot + "/commands/coachlogin.asp?", AccountCommands::LoginForm{"a@x.pt", "5EC2E7"}},
                            "Test", [this](const std::string& error) { outcomes = {error}; }));
    EXPECT_THAT(outcomes, ElementsAre("CONNECTION_NOT_TRUSTED"));
    EXPECT_EQ(server.requests.size(), 2U);
}

TEST_F(WebCommands, WithoutAServerEverythingFailsAtOnceAndAnalyticsOnlyReachTheLog) {
    GameServer::SetSetting("echoAddresses", "127.0.0.1");
    Send(AccountCommands::RecoverPasswordForm{"a@x.pt"});
    script.Start([this]() -> Routine {
        co_await ZubCrash::SendError(1, "title", "message");
        outcomes.push_back(co_await MenuInfo::RetrieveInfo(true) ? "news" : "no news");
    });
    // Nothing waits for the network here, so the failures have to arrive while the routines are
    // being started. SendError must also return without a server, or the line after it would never
    // run.
    EXPECT_THAT(outcomes, ElementsAre("NO_INTERNET", "no news"));

    std::string log;
    const Subscription logging = Log::Written().Subscribe([&](Log::Level, const std::string& line) { log += line; });
    Analytics::CustomEvent("MatchEnded", {{"Home", "Penalta"}, {"Goals", "3"}});
    EXPECT_EQ(log, "Analytics: MatchEnded Home=Penalta Goals=3");
}

TEST_F(WebCommands, ACommandWhoseOwnerGoesRunsNoAction) {
    GameServer server;
    Send(AccountCommands::RecoverPasswordForm{"gone@x.pt"});
    // Two requests mean that the id has been fetched and the command itself has arrived, so only
    // its answer is outstanding when the owner stops.
    WaitForNetwork([&] { return server.requests.size() == 2; });
    script.StopAll();
    // This second command serves as a marker: once its answer is noted, a surviving action of the
    // first would normally have shown up too. It also shows that the owner can be used again after
    // StopAll.
    Send(AccountCommands::CoachHasAccountForm{"g", "Ana"});
    WaitForNetwork([&] { return !outcomes.empty(); });
    EXPECT_THAT(outcomes, ElementsAre("answer No account."));
}

TEST_F(WebCommands, ADownloadReportsAHundredOnceAndThenRunsOneAction) {
    GameServer server;
    server.packages = {{{.fileGuid = "clubs"}, TeamFile::Write(DbTeams())}, {{.fileGuid = "damaged"}, "Sorry"}};
    // One package is readable, one is not a team file, and "gone" is not on the server. Even the
    // failures report 100 before their action.
    for (const auto& [fileGuid, action] :
         {std::pair("clubs", "success"), {"damaged", "failure"}, {"gone", "failure"}}) {
        std::vector<std::string> events;
        Util::GetDbTeamsFile(
            script, fileGuid, [&](float percent) { events.push_back(percent < 100 ? "" : "100"); },
            [&](const DbTeams&) { events.push_back("success"); }, [&] { events.push_back("failure"); });
        // Progress notes are empty or "100", so a last entry of more than three characters is the
        // final action.
        WaitForNetwork([&] { return !events.empty() && events.back().size() > 3; });
        std::erase(events, "");
        EXPECT_THAT(events, ElementsAre("100", action)) << fileGuid;
    }
}

TEST_F(WebCommands, TheConnectionCountsOnlyWhenTheTestPageStartsWithItsMarker) {
    GameServer server;
    // With no usable echo address, the answer depends on the test page.
    GameServer::SetSetting("echoAddresses", "not-an-address");
    GameServer::SetSetting("connectionTestPage", server.http.Root() + "/page?norid=1");
    GameServer::SetSetting("connectionTestMarker", "all well");
    server.info = "<p>all well</p>";
    EXPECT_TRUE(Await(ZubafonUrlManager::CheckConnectionToMasterServer()));
    // A few characters before the marker were accepted above, but 80 spaces push it too far from
    // the start to count.
    server.info = std::string(80, ' ') + "all well";
    EXPECT_FALSE(Await(ZubafonUrlManager::CheckConnectionToMasterServer()));
}

TEST_F(WebCommands, MenuNewsIsAskedForOnceADayAndOutlastsAFailure) {
    GameServer server;
    server.info = "<info><infotext><caption>New clubs!</caption><link>news</link></infotext></info>";
    EXPECT_TRUE(Await(MenuInfo::RetrieveInfo(false)));
    // The second call on the same day returns false without sending anything, hence still one
    // request. News also needs no id request beforehand.
    EXPECT_FALSE(Await(MenuInfo::RetrieveInfo(false)));
    ASSERT_EQ(server.requests.size(), 1U);
    EXPECT_THAT(server.requests[0].target, EndsWith("&nocs=1&norid=1&nocrypt=1"));

    server.intercept = [](const auto&) { return GameServer::Response{.status = 500}; };
    // The argument true asks again in spite of the daily limit. The failed answer must leave the
    // stored caption and link as they were.
    EXPECT_FALSE(Await(MenuInfo::RetrieveInfo(true)));
    EXPECT_EQ(server.requests.size(), 2U);
    EXPECT_EQ(services.options.mainMenuInfoTextCaption + services.options.mainMenuInfoTextLink, "New clubs!news");
}

TEST_F(WebCommands, ACrashRecordGoesOnlyWithPermissionAndAtMostOnce) {
    GameServer server;
    server.intercept = [](const auto&) { return GameServer::Response{.status = 500}; };
    services.preferences.SetString("ZubCrash " + GetGameVersion(), "day 3");
    services.preferences.SetString("ZubCrashPoint " + GetGameVersion(), "kick-off");
    // Only the third case has both been asked and permitted, so it sends. The fourth sends nothing
    // although the server answered 500: an attempt uses up the record even when it fails.
    for (const auto& [asked, permitted] : {std::pair(false, true), {true, false}, {true, true}, {true, true}}) {
        online.zubCrash.hasAskedSendPermission = asked;
        online.zubCrash.hasSendPermission = permitted;
        Await(online.zubCrash.SendCrashInfo(!asked || !permitted));
    }
    ASSERT_EQ(server.requests.size(), 1U);
    EXPECT_EQ(server.requests[0]["crashInfo"], "day 3 | lastPoint: kick-off");

    // Unlike the stored record, a direct error report can still be sent afterwards.
    Await(ZubCrash::SendError(-5, "Bad day", "a&b"));
    EXPECT_THAT(server.requests.back().target, EndsWith("&errorCode=-5&errorTitle=Bad+day&errorMsg=a%26b"));
}

TEST_F(WebCommands, FollowsGoInBatchesOfThirtyAndAFailedBatchStaysQueued) {
    GameServer server;
    std::vector<Get_Ranking> ranking;
    FollowQueue queue(ranking);
    const auto guid = [](int i) { return fmt::format("{0:08x}-0000-4000-8000-000000000000", i); };
    // Numbers 0 to 9 are followed and 10 to 69 unfollowed. Batches of thirty give 10 follows with
    // 20 unfollows, then 30 unfollows (30 to 59), then the last 10.
    for (int i = 0; i < 70; ++i) {
        i < 10 ? queue.Follow(guid(i)) : queue.Unfollow(guid(i));
    }
    // What is no GUID would break the lists, and the server could not be told of it anyway.
    queue.Follow("null");
    queue.Unfollow("a,b");
    server.intercept = [&](const GameServer::Request& request) {
        // Fails just the middle batch, recognised by its first entry, number 30.
        return request["removeFollowees"].starts_with(guid(30)) ? std::optional(GameServer::Response{.status = 500})
                                                                : std::nullopt;
    };
    EXPECT_FALSE(Await(queue.Send()));

    // Empty pieces are dropped so that an empty list counts as 0 rather than 1.
    const auto count = [](const std::string& list) { return Text::Split(list, ',', Text::EmptyPieces::Drop).size(); };
    std::vector<std::string> sizes;
    for (const GameServer::Request& batch : server.Received("updatefollowees")) {
        sizes.push_back(fmt::format("{0}+{1}", count(batch["addFollowees"]), count(batch["removeFollowees"])));
    }
    EXPECT_THAT(sizes, UnorderedElementsAre("10+20", "0+30", "0+10"));
    EXPECT_EQ(services.options.followGuidsToSendToServer, "");
    std::vector<std::string> failed;
    for (int i = 30; i < 60; ++i) {
        failed.push_back(guid(i));
    }
    // A failed batch does not hold up the one after it: only 30 to 59 remain, in their old order.
    EXPECT_EQ(services.options.unfollowGuidsToSendToServer, Text::Join(failed, ","));

    server.intercept = {};
    // The new queue starts from the stored lists. None of these entries is a GUID, so only the
    // thirty unfollows are left, and they make the fourth request.
    services.options.followGuidsToSendToServer = "NULL,,x";
    FollowQueue nextTime(ranking);
    EXPECT_TRUE(Await(nextTime.Send()));
    EXPECT_EQ(server.Received("updatefollowees").size(), 4U);
}

TEST(CoachPoints, AreRetriedAfterAFailureAndMayArriveAfterTheCareerHasGone) {
    TestCareer career;
    OnlineServices online;
    GameServer server;
    career.SetUp({.humanCoaches = {"Ana", "Ben"}});
    Coach& ana = *career.Human(0);
    // Too large for 32 bits, so the points must stay 64 bits wide all the way to the server.
    ana.coachSeason.SetSeasonPoints(5'000'000'000);
    // Marks the second coach as already sent, which leaves only the first for the failure and the
    // retry.
    career.Human(1)->SocialPointsSent();
    online.coachPoints.UpdateCoachPointsInServer(true, true, true);
    EXPECT_EQ(career.screens.loadingView, "") << "The player has not agreed";

    career.options.playWorldRanking = true;
    server.intercept = [](const auto&) { return GameServer::Response{.status = 500}; };
    online.coachPoints.UpdateCoachPointsInServer(true, false, false);
    WaitForNetwork([&] { return ana.errorSendingPoints; });
    // An empty intercept brings back the server's normal answers.
    server.intercept = {};
    online.coachPoints.UpdateCoachPointsInServer(false, false, false);
    WaitForNetwork([&] { return !ana.errorSendingPoints; });
    ASSERT_EQ(server.coaches.size(), 1U);
    EXPECT_EQ(server.coaches[0].points, 5'000'000'000);
    EXPECT_FALSE(ana.ShallSendSocialPoints(true, false));

    // Clears away screens shown earlier so that only the dialogs of the next update are counted.
    career.screens.TakeShown();
    online.coachPoints.UpdateCoachPointsInServer(false, true, true);
    // The career goes while requests may still be under way, so their answers must not rely on its
    // coaches. From here on, ana must not be used either.
    career.data.ClearData();
    std::size_t dialogs = 0;
    // The second coach's points arrive when their request is answered, which may come after the dialogs.
    WaitForNetwork([&] { return (dialogs += career.screens.TakeShown().size()) >= 2 && server.coaches.size() == 2; });
}

}  // namespace
