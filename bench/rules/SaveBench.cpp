// Saves, loads and lists a career in the built-in world that is a season and a half old. Times are on the wall clock,
// because waiting for the disk counts, and each is the median of several runs.

#include <algorithm>

#include "Benchmark.h"
#include "engine/save/SavedGames.h"
#include "support/TestCareer.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t RUNS = 7;
constexpr std::size_t SAVES_LISTED = 50;

// Sorts the seven times and takes the one at index 3, so up to three unusually slow runs cannot
// lift the result above the slowest of the others. A run that returns false ends the benchmark, so
// no failed step enters the figures.
double MedianMs(const char* step, const std::function<bool()>& run) {
    std::vector<double> times;
    while (times.size() < RUNS) {
        const Stopwatch stopwatch;
        if (!run()) {
            throw std::runtime_error(fmt::format("{0} failed", step));
        }
        times.push_back(stopwatch.WallMs());
    }
    std::ranges::sort(times);
    return Rounded(times[RUNS / 2]);
}

Figures Run(const BenchOptions& options) {
    TestCareer career(LoadAndSavingTeams::BuiltInTeams());
    DataManager& data = career.data;
    career.screens.notesShown = false;
    career.NewGame({.humanCoaches = {"Alex Moreira"},
                    .teamsPerDivision = options.Number("--division-size", TEAMS_PER_DIVISION_DEFAULT),
                    .superLeague = true});
    career.PlaySeasons(1);
    career.PlayDays(data.properties.globalCalendar.Count() / 2);
    career.game.reset();

    data.saveFileName = "Benchmark";
    // Derived from the name just set, so that loading, copying and the size in bytes all refer to
    // the file that SaveGame writes.
    const Path file = SavedGames::PathOf(data.saveFileName);
    const double saveMs = MedianMs("saving", [&data] { return data.SaveGame(false); });
    // The two results have opposite senses: true counts as success for SaveGame, false for
    // LoadGame.
    const double loadMs = MedianMs("loading", [&data, &file] { return !data.LoadGame(file); });
    if (const std::optional<std::string> folder = options.Text("--keep")) {
        fs::create_directories(*folder);
        // Done before the copies for the listing are made, so the kept folder receives none of
        // them, and between the timed steps, so it adds to no figure.
        fs::copy(career.application.folders.data, *folder,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }

    // Counts from 1 because the save itself is the first of the fifty: 49 copies join it. The
    // listing must find exactly that many, so one more save in the folder would fail the step.
    for (std::size_t number = 1; number < SAVES_LISTED; ++number) {
        fs::copy_file(file, SavedGames::PathOf(fmt::format("Copy {0}", number)));
    }
    const double listMs = MedianMs("listing", [] { return SavedGames::List().size() == SAVES_LISTED; });

    return {
        {"clubs", data.allTeams.Count()},
        {"bytes", fs::file_size(file)},
        {"save_ms", saveMs},
        {"load_ms", loadMs},
        {"list_ms", listMs},
    };
}

const Benchmark benchmark("save", {"--keep", "--division-size"}, Run);

}  // namespace
