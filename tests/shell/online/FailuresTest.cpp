/*
 * Breaks the server in one way after another and checks that an online screen ends in a single
 * message with no loading overlay left behind. The parameterised test takes its fault from
 * FAILURES, sends four requests through the same broken server and hands each to ExpectOneMessage,
 * which waits, reads the message and closes it. The last test runs with no server at all and
 * expects the messages without any waiting.
 */
#include <gtest/gtest.h>

#include "online/CoachPoints.h"
#include "online/ZubafonUrlManager.h"
#include "shell/online/OnlineSteps.h"

namespace {

using Response = GameServer::Response;
using Delivery = Response::Delivery;

// One fault and the message it must give at login; the other screens show their own message
// whatever the fault. The defaults describe plain HTTP with the fault in the command, not in the
// request for an id.
struct Failure {
    const char* name;
    /// What the command itself gets for an answer. Without one, not even a request id is to be had.
    std::optional<Response> response;
    const char* accountMessage;
    GameServer::Transport transport = GameServer::Transport::Http;
    bool toRequestId = false;  ///< The response answers the request for an id instead, and no command follows.
};

// Status500 carries a body that parses, so the status alone has to make it fail. In CutShort the
// JSON is complete before the padding, so a cut within the spaces leaves readable data and the
// missing length must give it away. TooLarge sends 5 << 20, or 5,242,880, spaces.
const Failure FAILURES[] = {
    {"Refused", {}, "SERVER_ERROR"},
    {"UntrustedCertificate", {}, "SERVER_ERROR", GameServer::Transport::HttpsUntrusted},
    {"Stalled", Response{.delivery = Delivery::Never}, "CONNECTION_TIMED_OUT"},
    {"RequestIdStalled", Response{.delivery = Delivery::Never}, "SERVER_ERROR", GameServer::Transport::Http, true},
    {"Status500", Response{.body = R"({"data":[{}]})", .status = 500}, "SERVER_ERROR"},
    {"Garbage", Response{"<html>\xff"}, "SERVER_ERROR"},
    {"CutShort", Response{.body = R"({"data":[{}]})" + std::string(100, ' '), .delivery = Delivery::CutShort},
     "CONNECTION_INTERRUPTED"},
    {"TooLarge", Response{std::string(5 << 20, ' ')}, "CONNECTION_REPLY_TOO_LARGE"},
};

struct ServerFailure : testing::TestWithParam<Failure> {
    /// Waits for the request under way, which must end in this one message and leave that view on top.
    void ExpectOneMessage(const std::string& message, const std::string& viewLeft) {
        // An answer that never comes is ended by moving the game clock on 121 seconds, but not
        // before the request has really arrived. The flag is cleared so that the next call waits
        // for its own request.
        if (GetParam().response && GetParam().response->delivery == Delivery::Never) {
            game.WaitInRealTime([this] { return commandArrived; });
            commandArrived = false;
            game.PassSeconds(121);
        }
        WaitForServer(game);
        EXPECT_TRUE(game.Shows(message)) << game.Text();
        game.Press("okButton");
        EXPECT_EQ(game.TopView(), viewLeft);
    }

    GameDriver game;
    bool commandArrived = false;
};

TEST_P(ServerFailure, EndsInOneMessageWithNoOverlayLeft) {
    // The list has to be loaded while a server still works, because the first failing step presses
    // a row in it.
    GameServer healthy;
    healthy.packages = ThreePackages();
    OpenPackages(game);

    game.AllowLoggedErrors();
    GameServer server(GetParam().transport);
    if (GetParam().response) {
        server.intercept = [this](const GameServer::Request& request) {
            // True for the request that is to fail. With toRequestId unset, "gri" gives false and
            // gets its normal answer, and the command after it gives true and gets the fault.
            commandArrived = (request.Command() == "gri") == GetParam().toRequestId;
            return commandArrived ? GetParam().response : std::nullopt;
        };
    } else if (GetParam().transport == GameServer::Transport::Http) {
        // The case with the untrusted certificate keeps listening, since there the connection must
        // fail on the certificate.
        server.http.StopListening();
    }

    game.Press("packages/1/downloadButton");
    game.Press("yesButton");
    ExpectOneMessage("ERROR_READING_FILE", "UpdatesView");
    game.Back();

    Screens().ShowUpdatesView();
    ExpectOneMessage("ERROR_GETTING_UPDATES", "");

    Screens().ShowRankingView(true, true, false, {}, {});
    ExpectOneMessage("ERROR_RETRIEVING_RANKING", "");

    Screens().ShowAccountView(AccountViewMode::Login, nullptr, {});
    game.Type("email", "ana@example.org");
    game.Type("password", "secret");
    game.Press("yesButton");
    ExpectOneMessage(GetParam().accountMessage, "AccountView");
    // A failed login keeps what was typed in the form.
    EXPECT_EQ(game.Property("password", "text"), "secret");
    // An attempt normally sends the id request and then the command, so four attempts make 8
    // requests. They make 4 when the id request fails, and none reach a server that cannot be
    // talked to.
    const std::size_t requestsPerAttempt = GetParam().toRequestId ? 1 : 2;
    EXPECT_EQ(server.requests.size(), GetParam().response ? 4 * requestsPerAttempt : 0) << "Nothing is sent twice";
}

// The name becomes part of the test's name, so a new row needs a unique one without spaces or
// hyphens.
INSTANTIATE_TEST_SUITE_P(Online, ServerFailure, testing::ValuesIn(FAILURES),
                         [](const auto& failure) { return failure.param.name; });

TEST(NoServer, EachOnlineScreenSaysSoAtOnceAndLeavesNothingOpen) {
    GameDriver game;
    const std::pair<Action, const char*> cases[] = {
        {[] { Screens().ShowUpdatesView(); }, "ERROR_GETTING_UPDATES"},
        {[] { Screens().ShowRankingView(true, true, false, {}, {}); }, "ERROR_RETRIEVING_RANKING"},
        {[] { ZubafonUrlManager::instance->OpenPageAppl("zfm-spl"); }, "CONNECTION_FAILED"},
    };
    for (const auto& [open, message] : cases) {
        open();
        EXPECT_FALSE(HasOverlay(game));
        EXPECT_TRUE(game.Shows(message)) << message;
        game.Press("okButton");
        EXPECT_EQ(game.TopView(), "");
    }

    // Starts as true so that the check fails if the callback does not run at once, as well as if a
    // view is open when it runs.
    bool asked = true;
    CoachPoints::instance->CheckRankingPermission([&] { asked = !game.TopView().empty(); });
    EXPECT_FALSE(asked) << "There is no ranking to take part in";
}

}  // namespace
