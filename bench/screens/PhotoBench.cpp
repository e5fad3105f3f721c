// A photo picked for a new club's logo in the editor's card, through the real card and file chooser, offscreen: how
// long the frame's thread is held, at most, from the choice until the photo shows on the card, and how long that takes
// on the wall. The photo is one of `--side` pixels square, made here with a gradient in every row as a JPEG (as a PNG,
// the slowest to decode, with `--png`), or `--file`.

#include <algorithm>
#include <iostream>

#include <QImage>
#include <fmt/format.h>

#include "Benchmark.h"
#include "driver/GameDriver.h"
#include "support/TemporaryFolder.h"
#include "ui/ScreenController.h"
#include "ui/device/FileDialogView.h"

namespace {

constexpr int DEFAULT_SIDE = 7071;  ///< Pixels: 50 megapixels, the most a photo decodes at.
constexpr double MOST_SECONDS = 120;

Path MakePhoto(const Path& folder, int side, bool png) {
    QImage image(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < side; ++x) {
            row[x] = qRgb(x % 256, y % 256, (x + y) % 256);
        }
    }
    const Path file = folder / (png ? "photo.png" : "photo.jpg");
    image.save(QString::fromStdString(file.string()));
    return file;
}

Figures Run(const BenchOptions& options) {
    const TemporaryFolder folder;
    const std::optional<std::string> given = options.Text("--file");
    const Path photo =
        given ? Path(*given) : MakePhoto(folder.path, options.Number("--side", DEFAULT_SIDE), options.Has("--png"));

    GameDriver game;
    Screens().ShowEditTeamCard(-1, {}, {}, {}, -1, -1);
    game.Settle();
    double longestFrameMs = 0;
    game.frameWatch = [&](double ms) { longestFrameMs = std::max(longestFrameMs, ms); };
    game.Press("changeLogoButton");
    const Stopwatch arrival;
    const Stopwatch choice;
    game.Find<FileDialogView>()->Choose(photo);
    const double choiceMs = choice.WallMs();
    game.WaitInRealTime([&] { return game.IsVisible("removeLogoButton"); }, "the photo on the card", MOST_SECONDS);
    const double arrivalMs = arrival.WallMs();
    std::cout << fmt::format("{0}\n", photo.filename().string());
    return {
        {"choice_ms", Rounded(choiceMs)},
        {"longest_frame_ms", Rounded(longestFrameMs)},
        {"longest_hold_ms", Rounded(std::max(choiceMs, longestFrameMs))},
        {"photo_shown_ms", Rounded(arrivalMs)},
        {"peak_rss_mb", Rounded(PeakResidentMb())},
    };
}

const Benchmark benchmark("photo", {"--side", "--png", "--file"}, Run);

}  // namespace
