/*
 * Turns the commands of shapes.txt, and text in the crest font, into painter paths. A named shape
 * goes through ShapeReader, which draws it while being constructed, into a cache that lasts as
 * long as the program. Text goes through Letters, which scales glyphs to a capital height of 1, so
 * the lettering functions can find the height that fits before they place a letter. Lettering
 * needs Qt's application object to exist already.
 */
#include "Shapes.h"

#include <algorithm>
#include <array>
#include <numbers>
#include <stdexcept>

#include <QRawFont>
#include <QTransform>

#include "BuildSettings.h"
#include "Tables.h"

namespace {

constexpr double FULL_TURN = 360;
constexpr double STAR_WAIST = 0.42;  ///< Inner radius of a star, as a share of the outer.
constexpr double ARCH_DEGREES_MAX = 205;
constexpr double ARCH_TRACKING = 1.12;

QTransform TurnedAboutCentre(double degrees) {
    return QTransform().translate(BOX / 2, BOX / 2).rotate(degrees).translate(-BOX / 2, -BOX / 2);
}

QPolygonF Star(QPointF centre, double radius) {
    constexpr int CORNERS = 10;
    QPolygonF star;
    // The last of the 11 points repeats the first, since addPolygon does not close a polygon by
    // itself. Corners lie 36 degrees apart.
    for (int corner = 0; corner <= CORNERS; ++corner) {
        const QPointF up(0, corner % 2 == 0 ? -radius : -radius * STAR_WAIST);
        star << centre + QTransform().rotate(corner * FULL_TURN / CORNERS).map(up);
    }
    return star;
}

/// Follows the commands that shapes.txt explains.
class ShapeReader {
public:
    explicit ShapeReader(const Words& words) : words(words) {
        while (next < words.size()) {
            Follow(words[next++]);
        }
    }

    QPainterPath shape;

private:
    double Number() { return std::stod(words.at(next++)); }
    // Braces evaluate from left to right, so x is read before y; parentheses would leave the order
    // open.
    QPointF Point() { return QPointF{Number(), Number()}; }

    void Follow(const std::string& command) {
        if (command == "M") {
            outline = QPainterPath(Point());
        } else if (command == "L") {
            outline.lineTo(Point());
        } else if (command == "Q") {
            const std::array points{Point(), Point()};
            outline.quadTo(points[0], points[1]);
        } else if (command == "C") {
            const std::array points{Point(), Point(), Point()};
            outline.cubicTo(points[0], points[1], points[2]);
        } else if (command == "Z" || command == "X") {
            Close(command == "X");
        } else if (command == "R") {
            shape.addRect(QRectF{Number(), Number(), Number(), Number()});
        } else if (command == "O") {
            const QPointF centre = Point();
            const double radius = Number();
            shape.addEllipse(centre, radius, radius);
        } else if (command == "S") {
            const QPointF centre = Point();
            shape.addPolygon(Star(centre, Number()));
        } else if (command == "T") {
            Repeat(static_cast<int>(Number()));
        } else {
            throw std::runtime_error("shapes.txt: unknown command " + command);
        }
    }

    void Close(bool mirrored) {
        if (mirrored) {
            // x becomes 100 - x, and the mirrored half runs backwards: one drawn from (50, 10) to
            // (50, 90) goes on from (50, 90) up the other side.
            outline.connectPath(QTransform(-1, 0, 0, 1, BOX, 0).map(outline).toReversed());
        }
        outline.closeSubpath();
        // The outline keeps its lines, so the next one has to begin with M, or this one would be
        // added again.
        shape.addPath(outline);
    }

    void Repeat(int times) {
        // A copy, because the shape grows in the loop. T 4 adds everything drawn so far again at
        // 90, 180 and 270 degrees.
        const QPainterPath first = shape;
        for (int turn = 1; turn < times; ++turn) {
            shape.addPath(TurnedAboutCentre(turn * FULL_TURN / times).map(first));
        }
    }

    const Words& words;
    std::size_t next = 0;
    QPainterPath outline;  ///< The one being drawn.
};

struct Letter {
    QPainterPath outline;  ///< Standing on y = 0, with capitals 1 high.
    double width = 0;
};

std::vector<Letter> Letters(const QString& text) {
    // Never destroyed: a font must not outlive the application object, as a static one would.
    static const QRawFont& font = *new QRawFont(QString(CREST_FONT_FILE), BOX, QFont::PreferNoHinting);
    if (!font.isValid()) {
        throw std::runtime_error(std::string("cannot read ") + CREST_FONT_FILE);
    }
    const double scale = 1 / font.capHeight();
    const auto glyphs = font.glyphIndexesForString(text.toUpper());
    const auto advances = font.advancesForGlyphIndexes(glyphs);
    std::vector<Letter> letters;
    for (qsizetype index = 0; index < glyphs.size(); ++index) {
        letters.push_back(
            {QTransform::fromScale(scale, scale).map(font.pathForGlyph(glyphs[index])), advances[index].x() * scale});
    }
    return letters;
}

double Width(const std::vector<Letter>& letters) {
    double width = 0;
    for (const Letter& letter : letters) {
        width += letter.width;
    }
    return width;
}

}  // namespace

const QPainterPath& ShapeNamed(const std::string& name) {
    static const Lists table = ReadLists("shapes.txt");
    static std::map<std::string, QPainterPath> shapes;
    if (!shapes.contains(name)) {
        // The right side runs first, so a reader that throws leaves no empty entry. Entries of a
        // map never move, which keeps references returned earlier valid.
        shapes[name] = ShapeReader(ListNamed(table, name)).shape;
    }
    return shapes[name];
}

QPainterPath Placed(const QPainterPath& shape, QPointF centre, double size) {
    const double scale = size / BOX;
    return QTransform(scale, 0, 0, scale, centre.x() - size / 2, centre.y() - size / 2).map(shape);
}

QPainterPath Lettering(const QString& text, const QRectF& area) {
    const auto letters = Letters(text);
    // Widths count in capital heights: letters 5 wide in an area of 60 by 20 become 60 / 5 = 12
    // high, not 20. Empty text gives an empty path.
    const double height = std::min(area.height(), area.width() / Width(letters));
    QPointF pen = area.center() + QPointF(-Width(letters) * height / 2, height / 2);
    QPainterPath line;
    line.setFillRule(Qt::WindingFill);
    for (const Letter& letter : letters) {
        line.addPath(QTransform(height, 0, 0, height, pen.x(), pen.y()).map(letter.outline));
        pen.rx() += letter.width * height;
    }
    return line;
}

QPainterPath ArchedLettering(const QString& text, double radius, double height) {
    const auto letters = Letters(text);
    // Degrees for each unit of width, tracking included. Radius 40 gives about 1.6, so 205 degrees
    // hold about 128 units, and letters 10 wide become at most 12.8 high.
    const double degreesPerUnit = ARCH_TRACKING * FULL_TURN / (2 * std::numbers::pi * radius);
    height = std::min(height, ARCH_DEGREES_MAX / degreesPerUnit / Width(letters));
    double degrees = -Width(letters) * height * degreesPerUnit / 2;
    QPainterPath arch;
    arch.setFillRule(Qt::WindingFill);
    for (const Letter& letter : letters) {
        const double width = letter.width * height;
        // The circle runs through the middle of the capitals: radius 40 and height 10 put the
        // baseline at y = 15 and the tops at y = 5.
        const QTransform atTop(height, 0, 0, height, (BOX - width) / 2, (BOX + height) / 2 - radius);
        arch.addPath((atTop * TurnedAboutCentre(degrees + width * degreesPerUnit / 2)).map(letter.outline));
        degrees += width * degreesPerUnit;
    }
    return arch;
}
