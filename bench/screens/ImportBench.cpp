// The import at its largest: the whole built-in world arrives as a file, once as it is and once in disguise.
// With `--logos 1` every disguised club carries its logo, which makes the saved database about seven times as large.
//
// With `--file F` the game opens F as its file browser does, offscreen, through the reader and the matcher up to the
// file's information or its refusal. `--local L`, a team file, is first put in place of the player's own database. With
// `--apply` every club of the review is then ticked and the import applied, and the game starts again on the saved
// database; with `--merge-duplicates` the duplicates question after the apply is answered Yes. Duplicates that the
// menu finds in L at the start are declined. The figures say how long the reading, the comparing and the applying with
// its save took on the wall, whether the saved database read back as it was, and the longest time in which no frame
// could be drawn.
//
// `--make SHAPE --out F [--clubs N] [--seed S] [--megabytes M]` writes one of the files that the figures are taken on
// (TeamShapes.h); `--make list` names them all.

#include <algorithm>
#include <chrono>
#include <fstream>

#include "Benchmark.h"
#include "TeamShapes.h"
#include "driver/GameDriver.h"
#include "driver/Journey.h"
#include "editor/import/DuplicateTeamsCleaner.h"
#include "editor/import/ImportReview.h"
#include "editor/import/PackageLoadedPopUp.h"
#include "model/database/LoadAndSavingTeams.h"
#include "model/database/TeamFile.h"
#include "model/database/TeamsImporter.h"
#include "platform/nrbf/TextGraph.h"
#include "services/LanguageController.h"
#include "support/TestServices.h"
#include "ui/ViewStack.h"
#include "ui/quick/Templates.h"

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

/// The texts with which the game may turn a file away.
constexpr std::array REFUSALS{"EDITOR_FILE_DAMAGED_TEXT",       "EDITOR_FILE_TOO_LARGE_TEXT",
                              "EDITOR_FILE_OVER_SIZE_TEXT",     "EDITOR_FILE_TOO_MUCH_TEXT",
                              "EDITOR_FILE_TOO_MUCH_WORK_TEXT", "EDITOR_FILE_INCOMPATIBLE_TEXT"};

constexpr double MOST_SECONDS = 600;

double MsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Ticks every club of the open review, country by country, and applies them.
void ApplyAll(GameDriver& game) {
    game.Press("yesButton");
    game.WaitForView("NewTeamsPopUp");
    for (int area = 0; area < game.RowCount("areas"); ++area) {
        game.Press("areas/" + std::to_string(area));
        if (game.Property("selectAll", "checked") != "true") {
            game.Press("selectAll");
        }
        game.Back();
    }
    game.Press("applyButton");
    game.Press("yesButton");
}

Figures OpenFile(const Path& file, const std::optional<std::string>& local, bool apply, bool mergeDuplicates) {
    GameDriver game("EN", &LoadAndSavingTeams::BuiltInTeams);
    game.AllowLoggedErrors();  // A refusal is logged as an error, and so is a database of the player's that is.
    if (local) {
        // The first start saves its database beside the frames; L goes in place only once that save has ended, or
        // the save would put the built-in clubs back over it.
        while (LoadAndSavingTeams::instance->IsSaving()) {
            game.Step();
        }
        // The game starts again on the player's database file, which now holds L, and reads it as its own. L is
        // copied a piece at a time, so that the bench holds no large text of its own.
        const std::optional<std::uintmax_t> size = Files::Size(*local);
        std::ifstream json(*local, std::ios::binary);
        if (!size || !json) {
            throw std::invalid_argument("cannot read " + *local);
        }
        const Nrbf::TextFrame frame = Nrbf::FrameOfText(*size);
        Files::WriteSafely(game.Folders().data / "Database" / "Teams.data", [&](const Files::Sink& sink) {
            sink(frame.before);
            std::string piece(std::size_t{1} << 20, '\0');
            while (json.read(piece.data(), std::ssize(piece)) || json.gcount() > 0) {
                sink(std::string_view(piece).substr(0, json.gcount()));
            }
            sink(frame.after);
        });
        game.Restart();
    }
    Journey(game).StartToMenu();        // Whose greeting starts the search for duplicates.
    Templates::instance->CompileAll();  // As the program has done in the background long before a file is opened.
    LoadAndSavingTeams& store = *LoadAndSavingTeams::instance;
    const TeamsImporter& importer = *TeamsImporter::instance;
    double longestStallMs = 0;
    game.frameWatch = [&longestStallMs](double ms) { longestStallMs = std::max(longestStallMs, ms); };
    const auto runUntil = [&](const std::function<bool()>& isDone) {
        for (const auto start = std::chrono::steady_clock::now(); !isDone() && MsSince(start) < MOST_SECONDS * 1000;) {
            game.Step();
        }
    };

    // What the player's clubs take as the store counts them, against which an import's result is measured.
    const std::size_t localRecords = TeamFile::FootprintOf(store.teams).memoryBytes;
    const double menuPeakMb = PeakResidentMb();  // Of the start: the reading of the player's database.

    // The menu looks for duplicates among the player's clubs at every start.
    const auto searching = std::chrono::steady_clock::now();
    runUntil([] { return !DuplicateTeamsCleaner::IsSearching(); });
    const double startSearchMs = MsSince(searching);
    const bool startAsked = game.IsOpen("DuplicatesView");
    if (startAsked) {
        game.Press("noButton");
        game.Press("noButton");
    }

    const auto opened = std::chrono::steady_clock::now();
    store.LoadSharedFile(file);
    longestStallMs = std::max(longestStallMs, MsSince(opened));
    runUntil([&store] { return !store.IsReadingSharedFile(); });
    const double readMs = MsSince(opened);
    const auto read = std::chrono::steady_clock::now();
    const auto hasReview = [] { return static_cast<bool>(ViewStack::instance->Find<PackageLoadedPopUp>()); };
    runUntil([&] { return hasReview() || !importer.IsUnderWay(); });
    const double compareMs = MsSince(read);  // Up to the review, or to a refusal after comparing too long.

    std::string messageKey;
    for (const char* key : REFUSALS) {
        if (!hasReview() && game.Shows(key)) {
            messageKey = key;
        }
    }
    Figures figures{{"result", hasReview() ? "review" : "refused"},
                    {"message_key", messageKey},
                    {"local_records_mb", Rounded(static_cast<double>(localRecords) / (1 << 20))},
                    {"start_peak_rss_mb", Rounded(menuPeakMb)},
                    {"clubs", hasReview() ? store.teamsUpdate.AllTeams.size() : 0},
                    {"start_duplicates_ms", Rounded(startSearchMs)},
                    {"start_duplicates_asked", startAsked},
                    {"read_ms", Rounded(readMs)},
                    {"compare_ms", Rounded(compareMs)}};
    if (apply && hasReview()) {
        const auto applying = std::chrono::steady_clock::now();
        ApplyAll(game);
        // The review stays open when it turns the import away, which it does before anything changes.
        const auto isRefused = [&game] { return game.Shows("IMPORT_REFUSED_TITLE"); };
        runUntil([&] {
            return isRefused() ||
                   (!game.IsOpen("NewTeamsPopUp") && !store.IsSaving() && !DuplicateTeamsCleaner::IsSearching());
        });
        figures["apply_ms"] = Rounded(MsSince(applying));
        if (isRefused()) {
            figures["result"] = "refused at the review";
            const std::string text = Translate("IMPORT_REFUSED_TEXT", "\x01");
            for (const std::string& shown : game.Texts()) {
                if (shown.starts_with(text.substr(0, text.find('\x01')))) {
                    figures["message"] = shown;
                }
            }
        }
        figures["duplicates_asked"] = game.IsOpen("DuplicatesView");
        if (mergeDuplicates && game.IsOpen("DuplicatesView")) {
            const auto merging = std::chrono::steady_clock::now();
            game.Press("yesButton");
            runUntil([&game, &store] { return !game.IsOpen("LoadingWithProgressView") && !store.IsSaving(); });
            figures["merge_ms"] = Rounded(MsSince(merging));
        }
        const bool saveFailed = store.LastSaveFailure() != LoadAndSavingTeams::SaveFailure::None;
        // A fingerprint taken a piece at a time, so that the bench holds no copy of a large database.
        const auto hashOf = [](const DbTeams& teams) {
            TeamFile::Fingerprint fingerprint;
            TeamFile::Write(teams, [&fingerprint](std::string_view piece) { fingerprint.Add(piece); });
            return fingerprint.Value();
        };
        const std::uint64_t applied = hashOf(store.teams);
        game.frameWatch = {};
        game.Restart();
        figures["saved"] = !saveFailed && hashOf(LoadAndSavingTeams::instance->teams) == applied;
    }
    figures["longest_stall_ms"] = Rounded(longestStallMs);
    figures["peak_rss_mb"] = Rounded(PeakResidentMb());
    return figures;
}

/// Writes a shape, or lists them all.
Figures MakeShape(const BenchOptions& options) {
    const std::string name = options.Text("--make").value_or("");
    if (name == "list") {
        Figures shapes = Figures::array();
        for (const TeamShapes::Shape& shape : TeamShapes::All()) {
            Figures entry{{"shape", shape.name}, {"file", shape.what}, {"clubs", shape.defaultClubs}};
            if (shape.defaultMegabytes > 0) {
                entry["megabytes"] = shape.defaultMegabytes;
            }
            shapes.push_back(entry);
        }
        return {{"shapes", shapes}};
    }
    const std::optional<std::string> out = options.Text("--out");
    if (!out) {
        throw std::invalid_argument("--make needs --out F");
    }
    const TestServices services;  // The built-in world, which some shapes take their clubs from.
    const std::optional<std::size_t> clubs =
        options.Has("--clubs") ? std::optional<std::size_t>(options.Number("--clubs", 0)) : std::nullopt;
    const std::optional<std::size_t> megabytes =
        options.Has("--megabytes") ? std::optional<std::size_t>(options.Number("--megabytes", 0)) : std::nullopt;
    const std::uintmax_t bytes = TeamShapes::Make(name, *out, clubs, options.Number("--seed", 1), megabytes);
    return {{"shape", name}, {"out", *out}, {"bytes", bytes}};
}

Figures Run(const BenchOptions& options) {
    if (options.Has("--make")) {
        return MakeShape(options);
    }
    if (const std::optional<std::string> file = options.Text("--file")) {
        return OpenFile(*file, options.Text("--local"), options.Has("--apply"), options.Has("--merge-duplicates"));
    }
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

const Benchmark benchmark("import",
                          {"--logos", "--file", "--local", "--apply", "--merge-duplicates", "--make", "--out",
                           "--clubs", "--seed", "--megabytes"},
                          Run);

}  // namespace
