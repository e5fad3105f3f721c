/*
 * Plays the online server inside the test. Each request is recorded, offered to the test's
 * `intercept`, checked for its request id and then passed to three handlers in turn; a handler
 * returns nothing for a command that is not its own, and when all do so the answer is 404. A
 * client first asks with `gri` for an id, naming the command it will send next, and then spends
 * that id on it. The handlers work directly on the public lists, so a test can prepare them
 * beforehand and look at them afterwards.
 */
#include "support/GameServer.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "online/AccountCommands.h"
#include "platform/Application.h"
#include "platform/Text.h"

namespace {

// Each record writes its own fields through `put`, into an object of its own in the `data` array.
// An optional field without a value is left out, not written as null. No records give an empty
// array.
template <class Record>
GameServer::Response Data(std::vector<Record> records) {
    nlohmann::json data = nlohmann::json::array();
    for (Record& record : records) {
        auto put = [&object = data.emplace_back()]<class T>(const char* name, const T& value) {
            if constexpr (requires { value.has_value(); }) {
                if (value) {
                    object[name] = *value;
                }
            } else {
                object[name] = value;
            }
        };
        record.Serialize(put);
    }
    return {nlohmann::json{{"data", data}}.dump()};
}

// A reply without an error code gets the one that means success, so the field is always present.
// The reply travels as a list of one record.
GameServer::Response Verdict(AccountCommands::Reply reply = {}) {
    reply.errorCode = reply.errorCode.value_or(AccountCommands::NO_ERROR_CODE);
    return Data<AccountCommands::Reply>({reply});
}

GameServer::Response Refusal(const std::string& reason) {
    return Verdict({.errorCode = 1, .errorMsg = reason});
}

}  // namespace

// The settings and the application must exist already, since the root address is written to the
// settings file here.
GameServer::GameServer(Transport transport)
    : http(transport, [this](const Request& request) { return Answer(request); }) {
    SetSetting("serverRootProduction", http.Root());
}

void GameServer::SetSetting(const std::string& name, const std::string& value) {
    const Path file = Application::instance->folders.config / "settings.ini";
    // The line is appended, so setting a name twice leaves both lines in the file, the newer one
    // last. A file that cannot be read counts as empty.
    Files::WriteSafely(file, Files::Read(file).value_or("") + name + " = " + value + "\n");
    Settings::instance->Read(file);
}

std::vector<GameServer::Request> GameServer::Received(const std::string& command) const {
    std::vector<Request> found = requests;
    std::erase_if(found, [&](const Request& request) { return request.Command() != command; });
    return found;
}

GameServer::Response GameServer::Answer(const Request& request) {
    requests.push_back(request);
    const std::string command = request.Command();
    // The request is already recorded here, so `Received` also finds those that the test answers
    // itself. An `intercept` that returns nothing leaves the request to the server.
    if (const auto response = intercept ? intercept(request) : std::nullopt) {
        return *response;
    }
    if (command == "gri") {
        // The count of requests makes the id: a `gri` that comes first gets id/1. Ids stay
        // distinct as long as nobody shortens `requests`.
        const std::string id = fmt::format("id/{0}", requests.size());
        issuedIds[id] = request["next"];
        return {"OK\r\ngri; " + id + "\r\n"};
    }
    if (command == "senderror" || request["norid"] == "1") {
        return {info};
    }
    // The comparison itself spends the id, even if it was issued for another command. Sending it a
    // second time therefore ends in 403.
    if (std::exchange(issuedIds[request["gri"]], "") != command || request.target.find("&pwd=") != std::string::npos) {
        return {.status = 403};
    }
    for (const auto answer :
         {&GameServer::AnswerAccountCommand, &GameServer::AnswerRankingCommand, &GameServer::AnswerPackageCommand}) {
        if (const auto response = (this->*answer)(request)) {
            return *response;
        }
    }
    return {.status = 404};
}

std::optional<GameServer::Response> GameServer::AnswerAccountCommand(const Request& request) {
    const std::string command = request.Command();
    const auto known = accounts.find(request[command == "coachrecoverpwd" ? "coachEmail" : "email"]);
    CoachAccount* account = known == accounts.end() ? nullptr : &known->second;
    if (command == "coachregister") {
        // `account` was looked up before this insertion, so it still tells whether the address was
        // taken. An existing account keeps its data, because `try_emplace` changes nothing then.
        accounts.try_emplace(request["email"],
                             CoachAccount{request["coachGuid"], request["coachName"], request["pwd"]});
        return account ? Refusal("That address is taken.") : Verdict();
    }
    if (command == "coachlogin") {
        return account && account->pwd == request["pwd"]
                   ? Verdict({.coachName = account->name, .coachGuid = account->guid})
                   : Refusal("Wrong address or password.");
    }
    if (command == "coachhasaccount") {
        // The map is keyed by address, so finding a guid means going through the entries. The
        // reply shows the first character of the address and three asterisks.
        const auto his =
            std::ranges::find(accounts, request["coachGuid"], [](auto& entry) { return entry.second.guid; });
        return his == accounts.end() ? Refusal("No account.")
                                     : Verdict({.hiddenEmail = his->first.substr(0, 1) + "***"});
    }
    if (command == "coachrecoverpwd") {
        return account ? Verdict() : Refusal("Unknown address.");
    }
    if (command == "coachupdatepwd") {
        if (!account || request["code"] != RECOVERY_CODE) {
            return Refusal("Wrong code.");
        }
        account->pwd = request["pwd"];
        return Verdict();
    }
    return std::nullopt;
}

std::optional<GameServer::Response> GameServer::AnswerRankingCommand(const Request& request) {
    const std::string command = request.Command();
    if (command == "setcoachpoints") {
        // A coach has one entry, so a new report replaces the old one. Points that are not a
        // number make `stoll` throw.
        std::erase_if(coaches, [&](const Get_Ranking& coach) { return coach.coachGuid == request["coachguid"]; });
        coaches.push_back({.coachGuid = request["coachguid"],
                           .coachName = request["coachname"],
                           .teamName = request["coachteam"],
                           .points = std::stoll(request["coachpoints"])});
        return Response();
    }
    if (command == "updatefollowees") {
        for (Get_Ranking& coach : coaches) {
            const auto lists = [&](const char* field) {
                return static_cast<int>(std::ranges::count(Text::Split(request[field], ','), coach.coachGuid));
            };
            // A coach listed only among the added gets +1, only among the removed -1, and in both
            // 0.
            const int change = lists("addFollowees") - lists("removeFollowees");
            coach.isFollowee += change;
            coach.numFollowers += change;
        }
        return Response();
    }
    if (command == "getcoachranking" || command == "getcoachesbyname") {
        std::vector<Get_Ranking> ranking = coaches;
        std::ranges::sort(ranking, std::greater(), &Get_Ranking::points);
        // Positions are given before the name filter, so a search shows the place in the whole
        // ranking: if only the third coach matches, he is still number 3. The sort works on a copy
        // and leaves `coaches` in its order.
        for (int position = 0; Get_Ranking & coach : ranking) {
            coach.rankingPosition = ++position;
        }
        std::erase_if(ranking, [&](const Get_Ranking& coach) {
            return coach.coachName.find(request["nameQuery"]) == std::string::npos;
        });
        return Data(ranking);
    }
    return std::nullopt;
}

std::optional<GameServer::Response> GameServer::AnswerPackageCommand(const Request& request) {
    // The entries are gathered along the way for `getdownloads`, while `getfile` returns the bare
    // content at the first match. An unknown guid falls through to no answer.
    std::vector<UpdateFile> entries;
    for (const Package& package : packages) {
        if (request.Command() == "getfile" && package.entry.fileGuid == request["fileGuid"]) {
            return Response{package.content};
        }
        entries.push_back(package.entry);
    }
    return request.Command() == "getdownloads" ? std::optional(Data(entries)) : std::nullopt;
}
