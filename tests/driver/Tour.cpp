/*
 * Lays the top screen out in portrait and landscape, and saves pictures and lists clipped texts
 * only when ZUBAFON_TOUR_FOLDER names a folder.
 */
#include "driver/Tour.h"

#include <QTest>
#include <fmt/format.h>

#include "ui/quick/GameWindow.h"

// Set during static initialisation, before a test runs. ADD_FAILURE marks the test as failed
// without leaving it, so several problems can be reported.
[[maybe_unused]] static const bool driverFailsTests = [] {
    GameDriver::reportAtEnd = [](const std::string& problem) { ADD_FAILURE() << problem; };
    return true;
}();

Tour::Tour() : game(qEnvironmentVariable("ZUBAFON_TOUR_LANGUAGE", "EN").toStdString()) {}

void Tour::Shoot(const std::string& state) {
    game.Settle();
    ShootAs(state.empty() ? game.TopView() : game.TopView() + "-" + state);
}

void Tour::ShootAs(const std::string& name) {
    const Path folder = qEnvironmentVariable("ZUBAFON_TOUR_FOLDER").toStdString();
    // Parks the pointer in the corner, so that a control it happened to rest on is not drawn as
    // hovered.
    QTest::mouseMove(GameWindow::instance, {1, 1});
    for (const auto& [size, shape] :
         {std::pair{GameDriver::PORTRAIT, "portrait"}, {GameDriver::LANDSCAPE, "landscape"}}) {
        game.Resize(size);
        if (folder.empty()) {
            continue;
        }
        game.Screenshot(folder / fmt::format("{0}-{1}.png", name, shape));
        for (const std::string& text : game.ClippedTexts()) {
            fmt::print("{0}-{1}: cut short: {2}\n", name, shape, text);
        }
    }
}
