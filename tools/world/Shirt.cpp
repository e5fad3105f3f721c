/*
 * Paints cloth, pattern and trim over the whole box first and then cuts the shirt out of that
 * fabric, so a pattern may run past the body without showing outside it.
 */
#include "Shirt.h"

#include "Colours.h"
#include "Picture.h"
#include "Shapes.h"

namespace {

constexpr QSize SHIRT_SIZE(192, 192);
constexpr QColor SHADOW(0, 0, 0, 36);
constexpr QColor STANDARD_TRIM(185, 185, 185);
constexpr QColor EDGE(222, 228, 234);
constexpr double EDGE_WIDTH = 2.4;

QImage Sew(const QColor& cloth, const QColor& trim, const QPainterPath& pattern) {
    QPainterPath whole;
    whole.addRect(0, 0, BOX, BOX);

    Picture fabric(SHIRT_SIZE);
    fabric.Fill(whole, cloth);
    fabric.Fill(pattern, trim);
    // Sleeves come after the pattern to hide it there; the shadow then sets them off from the
    // body.
    fabric.Fill(ShapeNamed("sleeves"), cloth);
    fabric.Fill(ShapeNamed("sleeves"), SHADOW);
    fabric.Fill(ShapeNamed("cuffs"), trim);
    fabric.Fill(ShapeNamed("folds"), SHADOW);
    fabric.Fill(ShapeNamed("collar"), trim);
    fabric.Fill(ShapeNamed("neck"), cloth.darker(190));

    Picture shirt(SHIRT_SIZE);
    shirt.Outline(ShapeNamed("shirt"), EDGE, EDGE_WIDTH);
    shirt.FillWith(ShapeNamed("shirt"), fabric);
    return shirt.Image();
}

}  // namespace

QImage DrawShirt(const Kit& kit) {
    // The body is narrower than the box, so the pattern is too.
    const QTransform ontoBody(0.62, 0, 0, 0.92, 19, 5);
    return Sew(ColourNamed(kit.backColour), ColourNamed(kit.textColour), ontoBody.map(ShapeNamed(kit.pattern)));
}

QImage DrawStandardShirt() {
    return Sew(Qt::white, STANDARD_TRIM, {});
}
