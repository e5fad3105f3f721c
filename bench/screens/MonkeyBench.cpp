// The real game played hard at random, offscreen: presses, taps, holds, drags, slides, odd texts, keys, wheel turns,
// resizes and Back on whatever the top view offers, with saves from the hub's menu and loads from the saved-games
// screen, while time passes and the seasons go by. It starts a career of the small world of the tests with one to eight
// human coaches, as many as the seed says: the small world starts in a fraction of the time of the built-in one, so
// that under the sanitizers many more restarts, loads and seasons fit into a run.
//
// It counts what must never happen and goes on: QML warnings, logged errors, keys without a text, broken invariants,
// exceptions, and dead ends (a state with no control, no way back and nothing due), from which it restarts the game on
// the same folder. Each distinct problem counts once. Stumbles are its own misses: a control that moved or vanished
// between looking and acting. Screens that are declared but not yet built are counted, and skipped, where called.

#include <csignal>
#include <deque>
#include <iostream>
#include <map>
#include <random>
#include <set>

#include <fmt/format.h>

#include "Benchmark.h"
#include "driver/Journey.h"
#include "engine/DataManager.h"
#include "engine/save/SavedGames.h"
#include "platform/FrameClock.h"
#include "platform/Text.h"
#include "support/Invariants.h"
#include "support/TemporaryFolder.h"
#include "ui/quick/GameWindow.h"

// Set by a build with the sanitizers, which then calls back before it ends the process on a finding.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace {

constexpr std::size_t EXAMPLES = 5;
constexpr std::size_t TRACE_LENGTH = 40;

/// The last actions, for the report of a crash.
std::deque<std::string> trace;

void PrintTrace() {
    fmt::print(stderr, "The monkey's last actions:\n");
    for (const std::string& action : trace) {
        fmt::print(stderr, "  {0}\n", action);
    }
}

/// Without the sanitizers: tells what led to a crash, then lets it end the process.
void OnCrash(int signal) {
    fmt::print(stderr, "Signal {0}\n", signal);
    PrintTrace();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void Note(const std::string& action) {
    trace.push_back(action);
    if (trace.size() > TRACE_LENGTH) {
        trace.pop_front();
    }
}

constexpr int PROGRESS_EVERY = 1000;
const std::vector<std::string> COACHES = {"Ana Ribeiro", "Ben Okafor",   "Chen Wei",    "Dora Lind",
                                          "Emre Kaya",   "Fatou Diallo", "Gus Almeida", "Hana Sato"};

const std::vector<std::string> ODD_TEXTS = {
    "",
    std::string(300, 'W'),
    "<b>x</b>",
    "<i>unclosed",
    "&amp; &lt;",
    "\xF0\x9F\x98\x80\xE2\x9A\xBD\xF0\x9F\x8F\x86",                       // Emoji.
    "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD8\xB3\xD9\x84\xD8\xA7\xD9\x85",  // Right to left.
    "\"quoted\" 'single'",
    "a;b;c;;",
    "  ",
    "%s %d {0} {}",
    "\\n\\t",
    "-1",
    "99999999999999999999",
    "../../etc",
};

/// What went wrong, by kind: how often, and the first few with the view they came from.
struct Findings {
    /// Each problem counts once, however often it comes back.
    void Add(const std::string& kind, const std::string& view, const std::string& what) {
        Kind& found = kinds[kind];
        if (!found.seen.insert(what).second) {
            return;
        }
        ++found.count;
        const std::string example = view + ": " + what;
        if (found.examples.size() < EXAMPLES && std::ranges::find(found.examples, example) == found.examples.end()) {
            found.examples.push_back(example);
            std::cout << fmt::format("[{0}] {1}\n", kind, example) << std::flush;
            if (kind != "missing_text") {
                PrintTrace();
            }
        }
    }

    int Count(const std::string& kind) const {
        const auto found = kinds.find(kind);
        return found == kinds.end() ? 0 : found->second.count;
    }

    struct Kind {
        int count = 0;
        std::set<std::string> seen;
        std::vector<std::string> examples;
    };
    std::map<std::string, Kind> kinds;
};

/// The driver's own complaints about a control that is not where it was a moment ago.
bool IsStumble(const std::string& message) {
    for (const char* sign : {"There is no '", "is covered, out of the window", " is disabled", " is hidden",
                             "are not in sight together", "Nothing to press says", "is no list of rows"}) {
        if (message.find(sign) != std::string::npos) {
            return true;
        }
    }
    return false;
}

class Monkey {
public:
    Monkey(int seed, int actions)
        : rng(static_cast<std::uint64_t>(seed)), actionsToDo(actions), seed(static_cast<std::uint64_t>(seed)) {
        humans = 1 + static_cast<int>(rng() % COACHES.size());
    }

    Figures Run() {
        const Stopwatch watch;
        if (__sanitizer_set_death_callback) {
            __sanitizer_set_death_callback(PrintTrace);
        } else {
            for (const int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE}) {
                std::signal(signal, OnCrash);
            }
        }
        // Whatever the game writes to the player's own folders, such as a copy of a shared picture, stays in here.
        const TemporaryFolder home;
        setenv("HOME", home.path.c_str(), 1);
        game = std::make_unique<GameDriver>("EN", Zubafon::TeamsSource(), seed);
        game->CollectProblems();
        Guarded([this] { BeginCareer(); });
        for (actionsDone = 0; actionsDone < actionsToDo; ++actionsDone) {
            Guarded([this] { Act(); });
            AfterAction();
            if (actionsDone % PROGRESS_EVERY == 0) {
                const int day =
                    DataManager::instance ? DataManager::instance->properties.gameDay.currentCalendarDay : 0;
                std::cout << fmt::format("{0} actions, {1} seasons, day {2}, on top {3}\n", actionsDone,
                                         seasons + (invariants ? invariants->seasonsChecked : 0), day, top)
                          << std::flush;
            }
        }
        Guarded([this] { ForgetInvariants(); });
        game.reset();
        return {
            {"actions", actionsDone},
            {"seasons", seasons},
            {"views_seen", views.size()},
            {"dead_ends", findings.Count("dead_end")},
            {"qml_warnings", findings.Count("qml_warning")},
            {"missing_texts", findings.Count("missing_text")},
            {"invariant_failures", findings.Count("invariant_failure")},
            {"logged_errors", findings.Count("logged_error")},
            {"exceptions", findings.Count("exception")},
            {"stumbles", stumbles},
            {"human_coaches", humans},
            {"saves", saves},
            {"loads", loads},
            {"restarts", restarts},
            {"quits", quits},
            {"wall_s", Rounded(watch.WallMs() / 1000)},
        };
    }

private:
    template <class Body>
    void Guarded(Body body) {
        try {
            body();
        } catch (const std::exception& failure) {
            Classify(failure.what());
        }
    }

    void Classify(const std::string& message) {
        if (IsStumble(message) || message.starts_with("Waited in vain") || message.starts_with("No hub came")) {
            // Such a wait is mostly for a view that the monkey's own presses took away, or for the hub of a coach it
            // has had fired; whether the game is stuck, the dead-end check decides.
            ++stumbles;
            return;
        }
        for (const std::string& line : Text::Split(message, '\n', Text::EmptyPieces::Drop)) {
            findings.Add("exception", top, line);
        }
    }

    /// What the driver has collected since the last look.
    void TakeProblems() {
        for (const std::string& problem : game->TakeProblems()) {
            if (problem.starts_with("A key without a text: ")) {
                findings.Add("missing_text", top, problem.substr(std::string_view("A key without a text: ").size()));
            } else if (problem.find("No translation for") != std::string::npos) {
                findings.Add("missing_text", top, problem);
            } else if (problem.starts_with("Logged error: ")) {
                findings.Add("logged_error", top, problem.substr(std::string_view("Logged error: ").size()));
            } else {
                findings.Add("qml_warning", top, problem);
            }
        }
    }

    void BeginCareer() {
        CareerSetup setup;
        setup.humanCoaches.assign(COACHES.begin(), COACHES.begin() + humans);
        Note(fmt::format("a new career with {0} human coaches", humans));
        game->Resize(portrait ? GameDriver::PORTRAIT : GameDriver::LANDSCAPE);
        game->StartCareer(setup);
        NewInvariants();
        WaitForInput();
    }

    void NewInvariants() {
        ForgetInvariants();
        invariants.emplace();
        seenFailures = 0;
        lastSeason = DataManager::instance->properties.currentSeasonNumber;
    }

    /// Lets the game run until it waits for its player, as a person watches a loading screen or a live match.
    void WaitForInput() {
        for (int i = 0; i < 600 && NoControls() && FrameClock::instance->SecondsToNextWork(); ++i) {
            game->PassSeconds(1);
        }
    }

    bool NoControls() { return game->Controls().empty(); }

    int Random(int below) { return static_cast<int>(rng() % static_cast<std::uint64_t>(std::max(below, 1))); }
    double Uniform(double from, double to) { return std::uniform_real_distribution<double>(from, to)(rng); }
    const std::string& OddText() { return ODD_TEXTS[static_cast<std::size_t>(Random(ODD_TEXTS.size()))]; }

    void Act() {
        top = game->TopView();
        views.insert(top);
        const std::vector<GameDriver::Control> controls = game->Controls();
        if (controls.empty()) {
            return Unstick();
        }
        if (top == "FileDialogView") {
            // It reaches the whole disk of this machine, on which a copy saved at random could overwrite anything.
            Note(top + ": Back, as it reaches the real disk");
            return game->Back();
        }
        const auto& control = controls[static_cast<std::size_t>(Random(static_cast<int>(controls.size())))];
        const int roll = Random(100);
        if (roll < 42) {
            return ActOn(control);
        }
        if (roll < 47) {
            Note(top + ": Back");
            return game->Back();
        }
        if (roll < 49) {
            const int notches = Random(11) - 5;
            Note(fmt::format("{0}: wheel {1} on {2}", top, notches, control.path));
            return game->Wheel(control.path, notches);
        }
        if (roll < 50) {
            portrait = !portrait;
            Note(top + (portrait ? ": portrait" : ": landscape"));
            return game->Resize(portrait ? GameDriver::PORTRAIT : GameDriver::LANDSCAPE);
        }
        if (roll < 52) {
            constexpr std::array KEYS = {GameDriver::Key::Enter, GameDriver::Key::Tab,  GameDriver::Key::Backtab,
                                         GameDriver::Key::Space, GameDriver::Key::Left, GameDriver::Key::Right,
                                         GameDriver::Key::Up,    GameDriver::Key::Down};
            const int key = Random(KEYS.size());
            Note(fmt::format("{0}: key {1}", top, key));
            return game->PressKey(KEYS.at(static_cast<std::size_t>(key)));
        }
        if (roll < 53) {
            return Save();
        }
        if (roll < 57) {
            const double seconds = Uniform(0.1, 20);
            Note(fmt::format("{0}: wait {1:.1f} s", top, seconds));
            return game->PassSeconds(seconds);
        }
        if (Random(400) == 0) {
            return Load();
        }
        // The plain way on, so that the seasons pass.
        Note(top + ": proceed");
        Journey player(*game);
        if (top == "TeamMainView") {
            return player.ConfirmLineUp();
        }
        player.Proceed();
    }

    void ActOn(const GameDriver::Control& control) {
        using Kind = GameDriver::Control::Kind;
        const std::string what =
            fmt::format("{0}: '{1}' ({2}) at {3:.0f},{4:.0f}: ", top, control.path, control.text, control.x, control.y);
        const int roll = Random(100);
        if (control.kind == Kind::Slider) {
            const double from = std::stod(game->Property(control.path, "from"));
            const double to = std::stod(game->Property(control.path, "to"));
            const double value = Uniform(std::min(from, to), std::max(from, to) + 1e-9);
            Note(what + fmt::format("slide to {0}", value));
            return game->Slide(control.path, value);
        }
        if (control.kind == Kind::Input) {
            const std::string& text = OddText();
            if (roll < 60) {
                Note(what + "type " + text);
                return game->Type(control.path, text);
            }
            Note(what + "press, type and " + (roll < 80 ? "Enter: " : "Escape: ") + text);
            game->PressAt(control.x, control.y);
            game->TypeText(text);
            return game->PressKey(roll < 80 ? GameDriver::Key::Enter : GameDriver::Key::Escape);
        }
        if (roll < 75) {
            Note(what + "press");
            return game->PressAt(control.x, control.y);
        }
        if (roll < 85) {
            Note(what + "tap");
            return game->Tap(control.path);
        }
        if (roll < 92) {
            const double seconds = Uniform(0.3, 2.5);
            Note(what + fmt::format("hold {0:.1f} s", seconds));
            return game->Hold(control.path, seconds);
        }
        // Within the window, as a finger stays on the screen.
        const double right = Uniform(1 - control.x, GameWindow::instance->width() - 1 - control.x);
        const double down = Uniform(1 - control.y, GameWindow::instance->height() - 1 - control.y);
        Note(what + fmt::format("drag by {0:.0f},{1:.0f}", right, down));
        game->DragBy(control.path, right, down);
    }

    /// Nothing to press: time passes while something is due, then Back; else this is a dead end.
    void Unstick() {
        if (FrameClock::instance->SecondsToNextWork()) {
            return game->PassSeconds(Uniform(0.5, 5));
        }
        const std::string before = game->Text();
        game->Back();
        if (!NoControls() || FrameClock::instance->SecondsToNextWork() || game->HasQuit()) {
            return;
        }
        Note(top + ": a dead end");
        findings.Add("dead_end", top, before.empty() ? "(no text)" : before);
        Restart();
    }

    void Save() {
        if (game->TopView() != "TeamMainView") {
            return;
        }
        const std::string name = fmt::format("Monkey {0}", saves + 1);
        Note(top + ": save as " + name);
        Journey player(*game);
        player.ChooseFromHubMenu("zubafonButton", "TEAM_ZUBAFONSAVEBUTTON");
        player.SaveAs(name);
        game->WaitUntil([this] { return game->TopView() != "LoadingView"; }, "the save");
        lastSave = name;
        ++saves;
    }

    /// As a person who closes the game and opens it again on a save.
    void Load() {
        if (lastSave.empty()) {
            return;
        }
        Restart();
    }

    /// Counts the seasons that the invariants have seen decided.
    void ForgetInvariants() {
        if (invariants) {
            CollectInvariants();
            seasons += invariants->seasonsChecked;
            invariants.reset();
        }
    }

    void Restart() {
        ++restarts;
        ForgetInvariants();
        game->Restart();
        Guarded([this] {
            if (lastSave.empty() || !Files::Exists(SavedGames::PathOf(lastSave))) {
                return BeginCareer();
            }
            Note("restart and load " + lastSave);
            Journey player(*game);
            player.StartToMenu();
            game->Resize(portrait ? GameDriver::PORTRAIT : GameDriver::LANDSCAPE);
            player.LoadCareer(lastSave);
            ++loads;
            NewInvariants();
            CheckNow();
        });
        if (!invariants) {
            // The game may be half into the career that would not load; a new one needs a game of its own.
            Note("restart for a new career");
            game->Restart();
            Guarded([this] { BeginCareer(); });
        }
    }

    void CheckNow() {
        if (invariants) {
            invariants->Check();
            CollectInvariants();
        }
    }

    void CollectInvariants() {
        if (!invariants) {
            return;
        }
        for (; seenFailures < invariants->failures.size(); ++seenFailures) {
            findings.Add("invariant_failure", top, invariants->failures[seenFailures]);
        }
    }

    void AfterAction() {
        TakeProblems();
        if (game->HasQuit()) {
            ++quits;
            Restart();
            return;
        }
        Guarded([this] {
            if (!DataManager::instance || !invariants) {
                return;
            }
            const int season = DataManager::instance->properties.currentSeasonNumber;
            if (season != lastSeason) {
                lastSeason = season;
                pendingCheck = true;
            }
            if (pendingCheck && game->TopView() == "TeamMainView") {
                pendingCheck = false;
                CheckNow();
            }
            CollectInvariants();
        });
    }

    std::mt19937_64 rng;
    int actionsToDo;
    std::uint64_t seed;
    int humans;

    std::unique_ptr<GameDriver> game;
    std::optional<Invariants> invariants;
    std::size_t seenFailures = 0;
    Findings findings;
    std::set<std::string> views;
    std::string top;
    std::string lastSave;
    bool portrait = false;
    bool pendingCheck = false;
    int lastSeason = 0;
    int actionsDone = 0;
    int seasons = 0;
    int stumbles = 0;
    int saves = 0;
    int loads = 0;
    int restarts = 0;
    int quits = 0;
};

Figures Run(const BenchOptions& options) {
    Monkey monkey(options.Number("--seed", 1), options.Number("--actions", 2000));
    return monkey.Run();
}

const Benchmark benchmark("monkey", {"--actions", "--seed"}, Run);

}  // namespace
