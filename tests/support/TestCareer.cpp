/*
 * Plays a career by stepping the frame clock until a condition holds. SetUp builds the world,
 * EnterGame puts a new GameManager on it, and the play steps come down to RunUntil, which gives up
 * when nothing more can happen.
 */
#include "support/TestCareer.h"

#include "platform/Log.h"

TestCareer::TestCareer(DbTeams teams, std::uint64_t seed)
    : TestServices(seed), store(application.folders.data, std::move(teams)) {
    errors = Log::Written().Subscribe([this](Log::Level level, const std::string& message) {
        if (level == Log::Level::Error) {
            lastError = message;
        }
    });
    options.autoSave = false;
    data.Start();
    scenes.Register("Game", [this] { EnterGame(); });
}

void TestCareer::SetUp(const CareerSetup& setup) {
    game.reset();
    bool ready = false;
    RoutineOwner routines;
    routines.Start([&]() -> Routine {
        co_await SetUpCareer(setup);
        ready = true;
    });
    RunUntil([&ready] { return ready; });
}

void TestCareer::EnterGame() {
    // The old loop is gone before the new one is constructed; assignment alone would let both
    // exist for a moment.
    game.reset();
    game = std::make_unique<GameManager>();
    game->Start();
}

void TestCareer::NewGame(const CareerSetup& setup) {
    SetUp(setup);
    EnterGame();
}

void TestCareer::PlayDays(int days) {
    for (int i = 0; i < days; ++i) {
        // The season is compared too, in case a new one stands on the same day number.
        RunUntil([this, season = Season(), day = Day()] { return Season() != season || Day() != day; });
    }
}

void TestCareer::PlaySeasons(int seasons) {
    for (const int last = Season() + seasons; Season() < last;) {
        PlayDays(1);
    }
}

void TestCareer::RunUntil(const std::function<bool()>& done) {
    constexpr int FRAMES_MAX = 100'000;
    for (int frame = 0; !done(); ++frame) {
        // Without pending work no further frame could fulfil the condition. Otherwise the clock
        // jumps to the next work, but by at least one frame.
        const std::optional<double> wait = clock.SecondsToNextWork();
        if (!wait || frame == FRAMES_MAX) {
            throw std::runtime_error(fmt::format("The career is stuck on day {0}. Last error: {1}", Day(), lastError));
        }
        clock.Step(std::max(*wait, FrameClock::FRAME_SECONDS));
    }
}
