/*
 * Makes a PNG for each country and region and for four default kinds. A country with an ISO code
 * takes its picture from the flag package; the others are painted layer by layer from flags.txt
 * onto a cloth, which is then laid inside a rounded rectangle.
 */
#include "Flags.h"

#include <algorithm>
#include <stdexcept>

#include "BuildSettings.h"
#include "Colours.h"
#include "Picture.h"
#include "Shapes.h"
#include "Tables.h"

namespace {

constexpr QSize FLAG_SIZE(120, 82);
constexpr double ASPECT = static_cast<double>(FLAG_SIZE.width()) / FLAG_SIZE.height();
constexpr double CORNER_RADIUS = 5;
constexpr int OPAQUE_ENOUGH = 128;

/// The package's pictures have a wide transparent margin.
QRect OpaqueArea(const QImage& image) {
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) >= OPAQUE_ENOUGH && !area.contains(x, y)) {
                area |= QRect(x, y, 1, 1);
            }
        }
    }
    // If no pixel is opaque enough, this is a null rectangle, for which QImage::copy takes the
    // whole picture.
    return area;
}

QImage PackageFlag(const std::string& name) {
    const std::string bytes = ReadFile(std::filesystem::path(FLAG_PICTURES_FOLDER) / (name + ".png"));
    // OpaqueArea reads pixels as QRgb and so needs this 32-bit format. Converting a null image
    // leaves it null, so the check below still catches undecodable data.
    const QImage image = QImage::fromData(bytes).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        throw std::runtime_error("the flag picture " + name + " is damaged");
    }
    // The shape is kept, so one side may fall short of FLAG_SIZE: a trimmed 200 by 100 becomes 120
    // by 60.
    return image.copy(OpaqueArea(image)).scaled(FLAG_SIZE, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// The layer is a direction followed by colours. Each band is painted a full box deep and the next
// covers its excess, so no smoothed seam lets the background through. Three colours in a box of
// 100 start at 0, 33.3 and 66.7.
void PaintBands(Picture& cloth, const Words& layer) {
    const double size = BOX / static_cast<double>(layer.size() - 1);
    double start = 0;
    for (auto colour = layer.begin() + 1; colour != layer.end(); ++colour, start += size) {
        QPainterPath rest;
        rest.addRect(layer[0] == "rows" ? QRectF(0, start, BOX, BOX) : QRectF(start, 0, BOX, BOX));
        cloth.Fill(rest, ColourNamed(*colour));
    }
}

QImage DrawnFlag(const Words& layers) {
    static const Words emblems{"disc", "star", "corner-star", "triangle", "globe", "star-ring"};
    // Painting stretches x by ASPECT, about 1.46, against y. This squeezes emblems beforehand
    // around the middle of the box, so that a disc comes out round: x = 0 moves to 15.8, while 50
    // stays.
    const QTransform unstretched(1 / ASPECT, 0, 0, 1, BOX / 2 * (1 - 1 / ASPECT), 0);

    Picture cloth(FLAG_SIZE);
    for (const std::string& text : layers) {
        const Words layer = Split(text, '/');
        if (layer[0] == "file") {
            // A package picture replaces the whole design, including layers already painted.
            return PackageFlag(layer.at(1));
        }
        if (layer[0] == "rows" || layer[0] == "columns") {
            PaintBands(cloth, layer);
        } else {
            const QPainterPath& shape = ShapeNamed(layer[0]);
            const bool isEmblem = std::ranges::find(emblems, layer[0]) != emblems.end();
            cloth.Fill(isEmblem ? unstretched.map(shape) : shape, ColourNamed(layer.at(1)));
        }
    }
    QPainterPath edge;
    // The vertical radius is larger in box units so that both come to 6 pixels: 5 * 1.2 across and
    // 7.3 * 0.82 down.
    edge.addRoundedRect(0, 0, BOX, BOX, CORNER_RADIUS, CORNER_RADIUS * ASPECT);
    Picture flag(FLAG_SIZE);
    flag.FillWith(edge, cloth);
    return flag.Image();
}

}  // namespace

void WriteFlags(const Geography& geography, const std::filesystem::path& folder) {
    const Lists designs = ReadLists("flags.txt");
    const auto write = [&](const std::string& code, const std::string& isoCode) {
        const QImage flag = isoCode.empty() ? DrawnFlag(ListNamed(designs, code)) : PackageFlag(isoCode);
        WritePng(flag, folder / ("Flags/Flag " + code + ".png"));
    };
    for (const CountryEntry& country : geography) {
        write(country.code, country.isoCode);
        for (const RegionEntry& region : country.regions) {
            // The empty ISO code means that a region is always looked up in flags.txt, by its
            // country's code and its own.
            write(country.code + "_" + region.code, "");
        }
    }
    for (const std::string kind : {"Confederation", "Federation", "Country", "Region"}) {
        WritePng(DrawnFlag(ListNamed(designs, kind)), folder / ("Art/Default flags/" + kind + ".png"));
    }
}
