#pragma once

#include <map>
#include <optional>
#include <vector>

#include "online/UpdateFile.h"
#include "online/WorldRanking.h"
#include "support/LoopbackServer.h"

/// A game server for tests, which keeps accounts, points, follows and packages. Making one points the running game's
/// settings at it. It turns down a command without a request id of its own, and a password in an address.
class GameServer {
public:
    using Request = LoopbackServer::Request;
    using Response = LoopbackServer::Response;
    using Transport = LoopbackServer::Transport;

    static constexpr const char* RECOVERY_CODE = "123456";

    struct CoachAccount {
        std::string guid;
        std::string name;
        std::string pwd;
    };
    struct Package {
        UpdateFile entry;
        std::string content;
    };

    explicit GameServer(Transport transport = Transport::Http);

    /// Writes one of the player's own settings and has the running game read it.
    static void SetSetting(const std::string& name, const std::string& value);

    std::vector<Request> Received(const std::string& command) const;

    std::map<std::string, CoachAccount> accounts;  ///< By e-mail address.
    std::vector<Get_Ranking> coaches;
    std::vector<Package> packages;
    std::string info;  ///< The XML of the main menu's news.

    /// May answer a request in the server's place.
    std::function<std::optional<Response>(const Request&)> intercept;
    std::vector<Request> requests;
    LoopbackServer http;

private:
    Response Answer(const Request& request);
    std::optional<Response> AnswerAccountCommand(const Request& request);
    std::optional<Response> AnswerRankingCommand(const Request& request);
    std::optional<Response> AnswerPackageCommand(const Request& request);

    std::map<std::string, std::string> issuedIds;  ///< The command that each unused id is for.
};
