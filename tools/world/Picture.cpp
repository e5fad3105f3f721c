/*
 * Paints paths on a transparent image and saves images as PNGs of at most 256 colours. A Picture
 * keeps its painter open for life, scaled so that callers work in box units. For saving, colours
 * are ranked by use and merged into a palette, and each run of equal pixels is then written as an
 * index into it.
 */
#include "Picture.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

#include <QBuffer>

#include "Shapes.h"
#include "Tables.h"

namespace {

constexpr int PALETTE_SIZE_MAX = 256;
constexpr int FINEST_TOLERANCE = 4;

// The largest difference in a single channel counts, not the sum: differences of 2, 6 and 0 give
// 6, which is too far at tolerance 4 but near at 8.
int Distance(QRgb one, QRgb other) {
    return std::max({std::abs(qRed(one) - qRed(other)), std::abs(qGreen(one) - qGreen(other)),
                     std::abs(qBlue(one) - qBlue(other)), std::abs(qAlpha(one) - qAlpha(other))});
}

/// Calls visit(x, y, length, colour) for each run of equal pixels.
void ForEachRun(const QImage& image, auto visit) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int start = 0, end = 0; start < image.width(); start = end) {
            while (end < image.width() && line[end] == line[start]) {
                ++end;
            }
            visit(start, y, end - start, line[start]);
        }
    }
}

std::vector<QRgb> ColoursByUse(const QImage& image) {
    std::unordered_map<QRgb, int> uses;
    ForEachRun(image, [&](int, int, int length, QRgb colour) { uses[colour] += length; });
    std::vector<std::pair<int, QRgb>> ranking;
    for (const auto& [colour, count] : uses) {
        ranking.emplace_back(count, colour);
    }
    // Sorting by count and then by colour value settles ties, which would otherwise follow the
    // hash map's unspecified order and could change the palette.
    std::ranges::sort(ranking, std::greater());
    std::vector<QRgb> colours;
    for (const auto& [count, colour] : ranking) {
        colours.push_back(colour);
    }
    return colours;
}

/// The commonest colours stay exact; rarer ones join a near one, as coarsely as it takes to fit the palette.
QImage WithPalette(const QImage& image) {
    const std::vector<QRgb> colours = ColoursByUse(image);
    QList<QRgb> palette;
    std::unordered_map<QRgb, int> indexes;
    // An overfull palette is emptied, which sends the loop round again with a tolerance of 8, then
    // 12 and so on.
    for (int tolerance = FINEST_TOLERANCE; palette.isEmpty(); tolerance += FINEST_TOLERANCE) {
        for (const QRgb colour : colours) {
            const auto near = std::find_if(palette.cbegin(), palette.cend(),
                                           [&](QRgb entry) { return Distance(entry, colour) <= tolerance; });
            // When no entry is near, this is the palette's present size, the very place the colour
            // takes when appended below. A new pass overwrites the indexes of an abandoned one.
            indexes[colour] = static_cast<int>(near - palette.cbegin());
            if (near == palette.cend()) {
                palette.append(colour);
            }
            if (palette.size() > PALETTE_SIZE_MAX) {
                palette.clear();
                break;
            }
        }
    }
    QImage indexed(image.size(), QImage::Format_Indexed8);
    for (QRgb& entry : palette) {
        // Colour tables hold plain colours, whereas the matching above needed the premultiplied
        // ones of the image.
        entry = qUnpremultiply(entry);
    }
    indexed.setColorTable(palette);
    ForEachRun(image, [&](int x, int y, int length, QRgb colour) {
        std::fill_n(indexed.scanLine(y) + x, length, indexes[colour]);
    });
    return indexed;
}

}  // namespace

Picture::Picture(QSize size) : image(size, QImage::Format_ARGB32_Premultiplied) {
    image.fill(Qt::transparent);
    // The painter stays active until it is destroyed, which must happen before the image goes;
    // declaring it after the image ensures that.
    painter.begin(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size.width() / BOX, size.height() / BOX);
}

void Picture::Fill(const QPainterPath& shape, const QBrush& brush) {
    painter.fillPath(shape, brush);
}

void Picture::Outline(const QPainterPath& shape, const QColor& colour, double width) {
    painter.strokePath(shape, QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// A clip path would leave jagged edges; a brush does not.
void Picture::FillWith(const QPainterPath& shape, const Picture& other) {
    QBrush brush(other.Image());
    // Cancels the painter's scaling for the brush, so that the other picture's pixels land one to
    // one instead of being enlarged with the shape.
    brush.setTransform(painter.transform().inverted());
    Fill(shape, brush);
}

void WritePng(const QImage& image, const std::filesystem::path& path) {
    QBuffer png;
    // The conversion gives the 32-bit pixels that ForEachRun reads, and makes all fully
    // transparent pixels one colour, so they take a single palette entry.
    WithPalette(image.convertToFormat(QImage::Format_ARGB32_Premultiplied)).save(&png, "PNG");
    WriteFile(path, png.data().toStdString());
}
