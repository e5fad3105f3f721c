// A season of the built-in world as its one human coach plays it through the real screens, offscreen: from the first
// start through the new-game screens to every match day of the season. Times are on the wall, drawing left out; a
// screen's opening is the making of its view and template. As in the program, the templates are compiled in the
// background from the first frame on.

#include <algorithm>
#include <iostream>

#include <fmt/format.h>

#include "Benchmark.h"
#include "driver/Journey.h"
#include "engine/DataManager.h"
#include "model/database/LoadAndSavingTeams.h"
#include "screens/matchday/live/MatchesView.h"
#include "ui/quick/Templates.h"

namespace {

constexpr double FRAME_PERCENTILE = 0.99;
constexpr int MOST_STEPS = 200000;
constexpr int MOST_BACKS = 10;
constexpr int VISITING_MATCH_DAY = 10;  ///< When the tables and histories have something to show.

/// How long each view took to open, and the slowest of them.
struct Openings {
    void Add(const ZubView& view, double ms) {
        const std::string name = typeid(view).name();
        if (name.find("AuctionView") != std::string::npos) {
            ++auctions;
        }
        if (ms > slowestMs) {
            slowestMs = ms;
            slowest = ViewName(view);
        }
    }

    static std::string ViewName(const ZubView& view) {
        std::string name = typeid(view).name();
        // An Itanium name of a class at namespace scope is its length and then itself.
        const std::size_t start = name.find_first_not_of("0123456789");
        return start == std::string::npos ? name : name.substr(start);
    }

    double slowestMs = 0;
    std::string slowest;
    int auctions = 0;
};

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) {
        return 0;
    }
    std::ranges::sort(values);
    const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    return values[index];
}

bool IsAuction(const std::string& view) {
    return view == "AuctionView" || view == "PlayerSellView";
}

/// From the press on Play to the first minute, less what a person spends in front of an auction.
double MsToKickOff(GameDriver& game, Journey& player) {
    const Stopwatch toKickOff;
    double inAuctionsMs = 0;
    for (int frame = 0; game.TopView() != "MatchesView" || game.Find<MatchesView>()->Clock().GameTime() <= 0; ++frame) {
        if (frame > MOST_STEPS) {
            throw std::runtime_error("no kick-off came; on top is " + game.TopView());
        }
        const std::string top = game.TopView();
        const Stopwatch step;
        if (top.empty() || top == "MatchesView" || top == "LoadingView") {
            game.Step();
        } else {
            player.Proceed();
        }
        if (IsAuction(top)) {
            inAuctionsMs += step.WallMs();
        }
    }
    return toKickOff.WallMs() - inAuctionsMs;
}

/// Every screen of the hub's season and finance menus, and the squad of the next opponent, once each. Gives the time
/// of a search over all players with the buy screen's first settings.
double VisitEveryScreen(GameDriver& game, Journey& player) {
    const auto backToHub = [&game] {
        for (int step = 0; game.TopView() != "TeamMainView"; ++step) {
            if (step > MOST_BACKS) {
                throw std::runtime_error("no way back to the hub from " + game.TopView());
            }
            game.Back();
            game.Settle();
        }
    };
    for (const char* entry : {"TEAM_SEASONSTANDINGSBUTTON", "TEAM_ZUBAFONCUPDRAWBUTTON", "TEAM_CALENDAR",
                              "TEAM_STRIKERS_SEASON", "TEAM_STRIKERS_EVER", "PLAYER_MARKET", "COACHRANKING_TITLE"}) {
        player.ChooseFromHubMenu("seasonButton", entry);
        game.Settle();
        backToHub();
    }
    for (const char* entry : {"TEAM_FINANCEBANKBUTTON", "TEAM_FINANCESTADIUMBUTTON", "TEAM_FINANCETICKETSBUTTON",
                              "MENU_TEAMSEASONBALANCE", "MENU_TEAMPLAYEROFFERS", "MENU_BANK_LOAN"}) {
        player.ChooseFromHubMenu("financeButton", entry);
        game.Settle();
        backToHub();
    }
    game.Press("opponentButton");
    game.Settle();
    backToHub();

    player.ChooseFromHubMenu("financeButton", "TEAM_FINANCEPLAYERBUYBUTTON");
    game.Settle();
    const Stopwatch search;
    game.Press("searchButton");
    const double searchMs = search.WallMs();
    backToHub();
    return searchMs;
}

Figures Run(const BenchOptions& options) {
    const Stopwatch firstStart;
    GameDriver game("EN", LoadAndSavingTeams::BuiltInTeams, static_cast<std::uint64_t>(options.Number("--seed", 1)));
    Journey player(game);
    game.Start();
    game.Settle();
    const double firstFrameMs = firstStart.WallMs();
    Templates::instance->CompileInBackground();  // As the program does after its first frame.

    Openings openings;
    const Subscription watch =
        ViewStack::instance->viewOpened.Subscribe([&](const ZubView& view, double ms) { openings.Add(view, ms); });
    std::vector<double> liveFrames;
    game.frameWatch = [&](double ms) {
        if (game.TopView() == "MatchesView") {
            liveFrames.push_back(ms);
        }
    };

    player.StartToMenu();
    player.OpenNewGame();
    player.SetUpCoach("Ana Ribeiro");
    player.BeginCareer();

    double slowestKickOffMs = 0;
    double kickOffMs = 0;
    int matchDays = 0;
    double searchMs = 0;
    DataManager& data = *DataManager::instance;
    const int season = data.properties.currentSeasonNumber;
    for (int step = 0; data.properties.currentSeasonNumber == season; ++step) {
        if (step > MOST_STEPS) {
            throw std::runtime_error("the season did not end; on top is " + game.TopView() + ": " + game.Text());
        }
        if (game.TopView() != "TeamMainView") {
            player.Proceed();  // Also while the coach is out of work.
            continue;
        }
        game.Step(2);  // What a hub has to announce comes a frame after it opens.
        if (game.TopView() != "TeamMainView") {
            continue;
        }
        if (matchDays == VISITING_MATCH_DAY) {
            searchMs = VisitEveryScreen(game, player);
        }
        player.ConfirmLineUp();
        const double ms = MsToKickOff(game, player);
        kickOffMs = matchDays++ == 0 ? ms : kickOffMs;
        slowestKickOffMs = std::max(slowestKickOffMs, ms);
    }
    std::cout << fmt::format("{0} match days, {1} live frames, {2} auctions\n", matchDays, liveFrames.size(),
                             openings.auctions);

    return {
        {"first_frame_ms", Rounded(firstFrameMs)},
        {"slowest_open_ms", Rounded(openings.slowestMs)},
        {"slowest_open", openings.slowest},
        {"play_to_kickoff_ms", Rounded(kickOffMs)},
        {"slowest_play_to_kickoff_ms", Rounded(slowestKickOffMs)},
        {"search_all_players_ms", Rounded(searchMs)},
        {"frame_p99_ms", Rounded(Percentile(liveFrames, FRAME_PERCENTILE))},
        {"peak_rss_mb", Rounded(PeakResidentMb())},
        {"auctions_per_day", Rounded(static_cast<double>(openings.auctions) / std::max(matchDays, 1))},
        {"match_days", matchDays},
    };
}

const Benchmark benchmark("ui", {"--seed"}, Run);

}  // namespace
