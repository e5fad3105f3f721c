// Plays whole seasons with every kind of league. As in any career there is a human coach, who here only presses Play;
// without the coach he puts out of work, no club could ever find a successor for its own. Times are processor time.

#include <iostream>

#include <QProcess>

#include "Benchmark.h"
#include "engine/MatchDayClock.h"
#include "model/database/TeamFile.h"
#include "support/Invariants.h"
#include "support/TestCareer.h"

namespace {

constexpr int FAILURES_PRINTED = 20;

// The generator runs as a process of its own, so its memory does not enter this one's peak. A
// generator that cannot be started or that crashes also gives a result other than 0. The file is
// read while its temporary folder is still in scope.
DbTeams GeneratedWorld(int clubs) {
    const TemporaryFolder folder;
    const Path file = folder.path / "Teams.json";
    if (QProcess::execute(MAKE_WORLD, {"--clubs", QString::number(clubs), "--out", file.c_str()}) != 0) {
        throw std::runtime_error("the world could not be generated");
    }
    return TeamFile::Read(Files::Read(file).value());
}

/// What has happened so far, on the pitch and on the two markets.
struct Tally {
    // Called through the matchesPlayed subscription. It adds every match in recordedMatches, so
    // the totals rely on each match being in that list at one call only.
    void AddMatchDay(const MatchDayClock& clock) {
        penalties += clock.PenaltiesAwarded();
        for (const Match* match : World::instance->recordedMatches) {
            const int home = match->homeTeam->teamMatch.goals;
            const int away = match->awayTeam->teamMatch.goals;
            goals += home + away;
            // The conditional picks the counter and the increment applies to it: 2:1 raises
            // homeWins, 1:2 awayWins and 1:1 draws. Each match raises exactly one, which is why
            // Matches can add the three up.
            ++(home > away ? homeWins : home < away ? awayWins : draws);
            for (const MatchEvent& event : match->eventList) {
                ++events[event.eventType];
            }
        }
    }

    void AddNews() {
        // Both lists are taken in full at each call, so an entry still there at the next call
        // would count again.
        transfers += World::instance->tradedPlayers.Count();
        coachChanges += std::ranges::count_if(World::instance->properties.coachEventNews, [](const auto& news) {
            // An item with both a hired and an invited coach counts as one change.
            return news.coachHired != nullptr || news.coachInvited != nullptr;
        });
    }

    std::int64_t Matches() const { return homeWins + draws + awayWins; }

    std::int64_t goals = 0;
    std::int64_t homeWins = 0;
    std::int64_t draws = 0;
    std::int64_t awayWins = 0;
    std::int64_t penalties = 0;
    std::int64_t transfers = 0;
    std::int64_t coachChanges = 0;
    std::map<MatchEventType, std::int64_t> events;
};

/// The time in the season loop, without that of the invariant checks.
struct LoopTimes {
    // Takes the rise in the checks' own time off the stopwatch: a step of 50 ms in which
    // cpuMsSpent grew by 20 adds 30 to the total. Both are processor time, so they can be
    // subtracted.
    void Measure(const Invariants& invariants, const std::function<void()>& step) {
        const double checkedBefore = invariants.cpuMsSpent;
        const Stopwatch stopwatch;
        step();
        const double ms = stopwatch.CpuMs() - (invariants.cpuMsSpent - checkedBefore);
        totalMs += ms;
        slowestMs = std::max(slowestMs, ms);
    }

    double totalMs = 0;
    double slowestMs = 0;  ///< A season's last day includes its end and the start of the next.
};

Figures Run(const BenchOptions& options) {
    const int clubs = options.Number("--clubs", 0);
    // At least one season is played, even for `--seasons 0`, as us_per_match divides by the
    // matches played.
    const int seasons = std::max(options.Number("--seasons", 3), 1);
    const int seed = options.Number("--seed", 1);
    // Without `--clubs`, or with 0, the built-in world is used. The seed goes to the career alone;
    // the generator is told only the number of clubs.
    TestCareer career(clubs > 0 ? GeneratedWorld(clubs) : LoadAndSavingTeams::BuiltInTeams(), seed);
    career.screens.notesShown = false;
    Invariants invariants;
    Tally tally;
    // Subscribed before SetUp, so nothing announced from there on is missed. Declared after the
    // tally, the subscriptions are destroyed before it, and their callbacks hold a reference to
    // it.
    const std::vector<Subscription> subscriptions{
        career.screens.matchesPlayed.Subscribe([&tally](const MatchDayClock& clock) { tally.AddMatchDay(clock); }),
        career.screens.newsDue.Subscribe([&tally] { tally.AddNews(); }),
    };

    const Stopwatch newGame;
    career.SetUp({.humanCoaches = {"Bench"}, .superLeague = true});
    const double newGameMs = newGame.CpuMs();

    LoopTimes times;
    // Entering the game is measured like a day, so it counts in us_per_match and could be the
    // slowest step; SetUp has its own figure.
    times.Measure(invariants, [&career] { career.EnterGame(); });
    for (int played = 1; played <= seasons; ++played) {
        // Remembers the season's number and plays single days until it changes, so the length of a
        // season need not be known here.
        for (const int season = career.Season(); career.Season() == season;) {
            times.Measure(invariants, [&career] { career.PlayDays(1); });
        }
        std::cout << fmt::format("season {0}: {1} matches so far, {2:.1f} MB\n", played, tally.Matches(), ResidentMb());
    }
    // Failures do not stop the run. The first 20 are printed, while invariant_failures below gives
    // the full number.
    for (std::size_t i = 0; i < invariants.failures.size() && i < FAILURES_PRINTED; ++i) {
        std::cerr << invariants.failures[i] << '\n';
    }

    using enum MatchEventType;
    const World& world = career.data;
    // Card, goal and market figures are sums over the whole run, whereas clubs_in_debt is the
    // state at its end. For us_per_match, 900 ms over 3000 matches give 300. A second yellow card
    // counts among the yellow ones, and red_cards holds RedCard events alone.
    return {
        {"clubs", world.allTeams.Count()},
        {"players", world.allPlayers.Count()},
        {"seasons", seasons},
        {"matches", tally.Matches()},
        {"us_per_match", Rounded(1000 * times.totalMs / static_cast<double>(tally.Matches()))},
        {"new_game_ms", Rounded(newGameMs)},
        {"slowest_day_ms", Rounded(times.slowestMs)},
        {"peak_rss_mb", Rounded(PeakResidentMb())},
        {"goals", tally.goals},
        {"home_wins", tally.homeWins},
        {"draws", tally.draws},
        {"away_wins", tally.awayWins},
        {"yellow_cards", tally.events[YellowCard] + tally.events[SecondYellowCard]},
        {"red_cards", tally.events[RedCard]},
        {"injuries", tally.events[Injury]},
        {"penalties", tally.penalties},
        {"disallowed_goals", tally.events[DisallowedGoal]},
        {"transfers", tally.transfers},
        {"coach_changes", tally.coachChanges},
        {"clubs_in_debt", std::ranges::count_if(world.allTeams, [](const Team* team) { return team->Money() < 0; })},
        {"invariant_failures", invariants.failures.size()},
    };
}

const Benchmark benchmark("season", {"--clubs", "--seasons", "--seed"}, Run);

}  // namespace
