/*
 * Shared steps and sample data for the tests of the online screens. The opening helpers show a
 * screen and then hand over to WaitForServer, which waits in real time until no loading overlay is
 * open and lets the game settle. The sample coaches and packages are built anew on every call, so
 * a test can change its own without touching another's.
 */
#pragma once

#include <algorithm>

#include "driver/GameDriver.h"
#include "editor/IncomingFile.h"
#include "support/GameServer.h"
#include "ui/ScreenController.h"

/// The GUID of a coach who has, or may make, an account.
inline constexpr const char* ANA_GUID = "0f8fad5b-d9cb-469f-a165-70867728950e";

inline bool HasOverlay(const GameDriver& game) {
    return game.IsOpen("LoadingView") || game.IsOpen("LoadingWithProgressView");
}

// With no overlay open the wait ends at once, so whatever starts the request must come before this
// call.
inline void WaitForServer(GameDriver& game) {
    game.WaitInRealTime([&] { return !HasOverlay(game); }, "the server's answer");
    game.Settle();
}

inline void PressAndWait(GameDriver& game, const std::string& button) {
    game.Press(button);
    WaitForServer(game);
}

inline void OpenRanking(GameDriver& game, bool forceReload = false) {
    Screens().ShowRankingView(true, true, forceReload, {}, {});
    WaitForServer(game);
}

inline void OpenPackages(GameDriver& game) {
    Screens().ShowUpdatesView();
    WaitForServer(game);
}

/// Gives the request id, then stalls every download halfway through.
inline std::function<std::optional<GameServer::Response>(const GameServer::Request&)> StallDownloadsHalfWay() {
    // Everything except the id request is stalled, the package list included, so set this after
    // the list has loaded. An empty result leaves the answer to the server itself.
    return [](const GameServer::Request& request) -> std::optional<GameServer::Response> {
        if (request.Command() == "gri") {
            return std::nullopt;
        }
        return GameServer::Response{.body = std::string(1000, ' '),
                                    .delivery = GameServer::Response::Delivery::StallHalfWay};
    };
}

/// That of the i-th rival coach.
inline std::string RivalGuid(int i) {
    // The number is written in hexadecimal and padded to four digits, so rival 30 begins with
    // 0000001e.
    return fmt::format("0000{0:04x}-7e57-4a1e-9c0a-0000000000e5", i);
}

/// Forty coaches, best first.
inline std::vector<Get_Ranking> RivalCoaches() {
    // Names repeat every five coaches and clubs every four. "Rui" therefore stands at 3, 8, 13 and
    // so on up to 38, eight times in all, and the text "null" stands for having no club.
    const char* names[] = {"Marta Quintela", "Oskar Lindgrén", "Tunde Afolayan", "Rui",
                           "Maximiliano de la Santísima Trinidad Fernández Ruz"};
    const char* clubs[] = {"Atlético Valdemora", "Northwick Rovers", "null", "União da Serra"};
    std::vector<Get_Ranking> coaches;
    // The leader's five billion points do not fit in 32 bits; the rest fall steadily, from 90,000
    // to 2,307. Followers shrink by a factor of four per place, giving 375 for coach 3. The shift
    // stops at 20, since shifting an int by its full width or more is undefined.
    for (int i = 0; i < 40; ++i) {
        coaches.push_back({.coachGuid = RivalGuid(i),
                           .coachName = names[i % 5],
                           .teamName = clubs[i % 4],
                           .points = i == 0 ? 5'000'000'000 : 90'000 / i,
                           .numFollowers = 24'000 >> std::min(2 * i, 20)});
    }
    return coaches;
}

/// The second one is official, and brings the new English club "Barby".
inline std::vector<GameServer::Package> ThreePackages() {
    // A copy, so the game's own club keeps its name. There must already be a Spanish club loaded,
    // which means the game has to exist before this is called.
    DbTeam club = *LocalClubsOf("ESP")[0];
    club.shortName = "Barby";
    club.countryCode = "ENG";
    club.teamID = "barby";
    // The texts "null" and the date "soon" are there on purpose, as values a screen must cope
    // with. The winter package alone holds a team file.
    return {
        {{.title = "Classic sides",
          .desc = "null",
          .author = "Rui",
          .fileGuid = "classic",
          .dateAvailable = "2024-03-05T09:30:00",
          .starPackage = 1,
          .fileVersion = 1},
         "{}"},
        {{.title = "Winter transfers",
          .desc = "Every squad after the winter window, with the promoted clubs, new shirts and the youngsters who "
                  "broke through in the autumn.",
          .author = "Ana Ribeiro",
          .fileGuid = "winter",
          .dateAvailable = "2026-02-03T18:00:00",
          .officialPackage = 1,
          .fileVersion = 3},
         TeamFile::Write(SharedFile({club}))},
        {{.title = "Amateur leagues",
          .desc = "Sunday football.",
          .author = "null",
          .fileGuid = "amateur",
          .dateAvailable = "soon"},
         "{}"},
    };
}
