/*
 * Builds the game in a temporary folder and moves its time on by hand, so that a test runs without
 * waiting for real seconds. Game time passes through RunFrame, which runs one frame and throws the
 * problems found, or through jumps over stretches in which nothing is due. Each jump or frame must
 * reach both the frame clock and the stepped animations, or the two drift apart. Settle then
 * brings the window up to date: it ends view animations, draws once through the gate and checks
 * the texts.
 */
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include "driver/DriverState.h"
#include "driver/Items.h"
#include "model/database/LoadAndSavingTeams.h"
#include "platform/FrameClock.h"
#include "platform/Text.h"
#include "services/LanguageController.h"
#include "services/ZubafonOptions.h"
#include "services/util/Random.h"
#include "shell/start/SplashscreenManager.h"
#include "support/SmallWorld.h"
#include "ui/quick/GameWindow.h"

namespace {

constexpr int MOST_ANIMATION_FRAMES = 120;
/// How long a wait gives an outside event, such as a thread that reads a file, once nothing is due in the game.
constexpr int OUTSIDE_EVENT_MILLISECONDS = 20000;

// processEvents leaves objects waiting that were given to deleteLater outside a running event
// loop, so their deletion is asked for by name.
void DeliverEvents() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

void GameDriver::State::BuildGame() {
    hasQuit = false;
    game = std::make_unique<Zubafon>(AppFolders::Below(folder.path), teams);
    // The window is reached through the game, so the filter goes on after each build. From here on
    // its update requests are swallowed until Settle opens the gate.
    GameWindow::instance->installEventFilter(&gate);
    GameWindow::instance->requestActivate();
    subscriptions = {
        Application::instance->quitRequested.Subscribe([this] { hasQuit = true; }),
        LanguageController::instance->keyMissing.Subscribe([this](std::string_view key) { problems.CheckText(key); })};
    DeliverEvents();
}

GameDriver::GameDriver(const std::string& language, Zubafon::TeamsSource teams, std::uint64_t seed)
    : state(std::make_unique<State>()) {
    // Seeding comes before the build, so whatever the build draws is repeatable as well. The
    // second generator gets the inverted bits, which keeps the two from starting with the same
    // seed. Restart does not seed again.
    Util::randGenerator.Seed(seed);
    Random::generator.Seed(~seed);
    state->teams = teams ? std::move(teams) : [] { return SmallWorld(); };
    state->BuildGame();
    AwaitFirstSave();
    if (!language.empty()) {
        LanguageController::instance->SetLanguage(language);
        ZubafonOptions::instance->savedLanguages = SplashscreenManager::GetLanguagesArray();
        ZubafonOptions::instance->SaveOptions();
    }
}

GameDriver::~GameDriver() {
    // The game ends first and its last events are delivered, so that problems raised while it
    // closes are still collected. They are reported rather than thrown, since an exception leaving
    // a destructor would end the program.
    state->game.reset();
    DeliverEvents();
    for (const std::string& problem : TakeProblems()) {
        reportAtEnd ? reportAtEnd(problem) : fmt::print(stderr, "{0}\n", problem);
    }
}

void GameDriver::Start() {
    state->game->Start();
    Step();
}

void GameDriver::Restart(const std::function<void()>& meanwhile) {
    state->game.reset();
    if (meanwhile) {
        meanwhile();
    }
    state->BuildGame();
    AwaitFirstSave();
}

void GameDriver::AwaitFirstSave() {
    // A start saves the clubs beside the frames; a test begins once they are in their file, however slow the machine.
    WaitInRealTime([] { return !LoadAndSavingTeams::instance->IsSaving(); }, "the first save of the clubs");
}

AppFolders GameDriver::Folders() const {
    return AppFolders::Below(state->folder.path);
}

bool GameDriver::HasQuit() const {
    return state->hasQuit;
}

void GameDriver::RunFrame(double seconds) {
    QElapsedTimer watch;
    watch.start();
    FrameClock::instance->Step(seconds);
    if (frameWatch) {
        frameWatch(static_cast<double>(watch.nsecsElapsed()) / 1e6);
    }
    state->animations.Pass(seconds);
    ThrowProblems();
}

bool GameDriver::RunNextWork(double longestSeconds) {
    auto seconds = FrameClock::instance->SecondsToNextWork();
    if (!seconds) {
        DeliverEvents();
        seconds = FrameClock::instance->SecondsToNextWork();
    }
    // Time jumps to one frame before the due moment, and an ordinary frame then covers the rest.
    // With work due in 2 seconds and a limit of 0.5, the jump and the frame together make 0.5.
    // Work due within a frame gives no positive rest and no jump.
    const double rest = std::min(seconds.value_or(longestSeconds), longestSeconds) - FrameClock::FRAME_SECONDS;
    if (seconds && rest > 0) {
        FrameClock::instance->PassTime(rest);
        state->animations.Pass(rest);
    }
    if (seconds) {
        RunFrame(FrameClock::FRAME_SECONDS);
    }
    return seconds.has_value();
}

void GameDriver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        RunFrame(FrameClock::FRAME_SECONDS);
    }
}

void GameDriver::PassSeconds(double seconds) {
    FrameClock& clock = *FrameClock::instance;
    // The end lies half a frame early, so that rounding in the summed frame times does not add a
    // frame. `left` puts that half back and so measures to the true end.
    const double end = clock.Time() + seconds - FrameClock::FRAME_SECONDS / 2;
    while (clock.Time() < end) {
        if (const double left = end - clock.Time() + FrameClock::FRAME_SECONDS / 2; !RunNextWork(left)) {
            clock.PassTime(left);
            state->animations.Pass(left);
        }
    }
}

void GameDriver::WaitUntil(const std::function<bool()>& condition, const std::string& what, double seconds) {
    const double end = FrameClock::instance->Time() + seconds;
    while (!condition()) {
        // First comes the time limit, then due work, and only when nothing is due the wait for an
        // outside event. The condition is asked once more before throwing, since the last of these
        // may have fulfilled it.
        if ((FrameClock::instance->Time() > end || (!RunNextWork(seconds) && !AwaitOutsideEvent(condition))) &&
            !condition()) {
            Settle();
            throw std::runtime_error("Waited in vain for " + what + "; on top is " + TopView() + ": " + Text());
        }
    }
}

bool GameDriver::AwaitOutsideEvent(const std::function<bool()>& condition) {
    // Nothing is due, so only an outside event can move the game on, such as the end of a thread's reading: that may
    // take a while on a loaded machine.
    QElapsedTimer watch;
    watch.start();
    while (!FrameClock::instance->SecondsToNextWork() && !condition()) {
        if (watch.elapsed() > OUTSIDE_EVENT_MILLISECONDS) {
            return false;
        }
        QThread::msleep(1);
        DeliverEvents();
    }
    return true;
}

void GameDriver::WaitInRealTime(const std::function<bool()>& condition, const std::string& what, double seconds) {
    QElapsedTimer watch;
    watch.start();
    while (!condition()) {
        if (static_cast<double>(watch.elapsed()) > seconds * 1000) {
            throw std::runtime_error("Waited in vain for " + what + "; on top is " + TopView() + ": " + Text());
        }
        QThread::msleep(1);
        DeliverEvents();
        // Each round sleeps at least a millisecond and passes one millisecond of game time, so the
        // game cannot outrun the sockets or threads waited for.
        RunFrame(0.001);
    }
}

void GameDriver::WaitForView(const std::string& className) {
    WaitUntil([&] { return TopView() == className && ViewStack::instance->Top()->TakesInput(); }, className);
    Settle();
}

void GameDriver::Settle() {
    // The cap on frames keeps a view that never stops animating from hanging the test.
    for (int i = 0;
         i < MOST_ANIMATION_FRAMES && std::ranges::any_of(ViewStack::instance->Views(), &ZubView::IsAnimating); ++i) {
        Step();
    }
    DeliverEvents();
    if (state->animations.isRunning()) {
        state->animations.advance();
    }
    // The gate is open only for this one event, which is sent directly and so drawn before
    // sendEvent returns. Labels are checked in the whole window, not just the top view; input
    // fields are skipped because their text is typed, not translated.
    state->gate.isOpen = true;
    QEvent draw(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(GameWindow::instance, &draw);
    state->gate.isOpen = false;
    for (QQuickItem* label : Items::Labels(*GameWindow::instance->contentItem())) {
        if (!Items::IsInput(*label)) {
            state->problems.CheckText(Items::TextOf(*label));
        }
    }
    ThrowProblems();
}

void GameDriver::FinishInput() {
    Step();
    Settle();
}

void GameDriver::Resize(Size size) {
    GameWindow::instance->resize(size.width, size.height);
    DeliverEvents();
    Settle();
}

void GameDriver::AllowLoggedErrors() {
    state->problems.allowsLoggedErrors = true;
}

std::vector<std::string> GameDriver::TakeProblems() {
    return state->problems.Take();
}

void GameDriver::CollectProblems() {
    state->collectsProblems = true;
}

void GameDriver::ThrowProblems() {
    if (state->collectsProblems) {
        return;
    }
    // Taking the problems empties the store, so a problem thrown here is not reported a second
    // time by the destructor.
    if (const std::vector<std::string> problems = TakeProblems(); !problems.empty()) {
        throw std::runtime_error(Text::Join(problems, "\n"));
    }
}
