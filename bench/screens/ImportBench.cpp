// The import at its largest: the whole built-in world arrives as a file, once as it is and once in disguise.
// With `--logos 1` every disguised club carries its logo, which makes the saved database about seven times as large.

#include "Benchmark.h"
#include "editor/import/DuplicateTeamsCleaner.h"
#include "editor/import/ImportReview.h"
#include "model/database/LoadAndSavingTeams.h"
#include "support/TestServices.h"

namespace {

/// The same clubs under unknown IDs and with altered names.
std::vector<DbTeam> Strangers(std::vector<DbTeam> clubs, bool withLogos) {
    for (DbTeam& club : clubs) {
        const Picture logo = withLogos ? club.Logo() : Picture();
        const std::string_view file = logo.Encoded();
        club.savedLogoBytes.assign(file.begin(), file.end());
        club.teamID = Random::NewGuid();
        club.shortName += " B";
        club.longName += " B";
    }
    return clubs;
}

Figures Run(const BenchOptions& options) {
    TestServices services;
    const Stopwatch firstStart;
    std::optional<LoadAndSavingTeams> store(std::in_place, services.application.folders.data);
    const double firstStartMs = firstStart.WallMs();
    store.reset();
    const Stopwatch laterStart;
    store.emplace(services.application.folders.data);
    const double laterStartMs = laterStart.WallMs();

    LoadTeamsConflicts matcher;
    ImportReview review;
    const ProgressAction unseen = [](float) {};
    const auto measure = [&](Routine job) {
        const Stopwatch watch;
        for (const RoutineHandle running = store->routines.Start(std::move(job)); running.IsRunning();) {
            services.clock.Step();
        }
        return Rounded(watch.CpuMs());
    };

    Figures figures{{"clubs", store->teams.AllTeams.size()}};
    store->teamsUpdate = store->teamsFactory;
    figures["same_ms"] = measure(matcher.SolveConflicts(unseen));
    store->teamsUpdate.AllTeams = Strangers(store->teamsFactory.AllTeams, options.Number("--logos", 0) != 0);
    figures["strangers_ms"] = measure(matcher.SolveConflicts(unseen));
    review.Begin();
    review.SetTicked(ImportReview::Scope(), true);
    figures["apply_ms"] = measure(review.UpdateSelectedTeams(unseen));

    const Stopwatch duplicates;
    DuplicateTeamsCleaner::FindDuplicates(store->teams, false);
    figures["duplicates_ms"] = Rounded(duplicates.CpuMs());
    figures["store_first_start_ms"] = Rounded(firstStartMs);
    figures["store_start_ms"] = Rounded(laterStartMs);
    return figures;
}

const Benchmark benchmark("import", {"--logos"}, Run);

}  // namespace
