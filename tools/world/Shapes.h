// The outlines that crests, shirts and flags are drawn from: those of shapes.txt, and lettering. All of them live in
// a box of 100 by 100, whatever the size of the picture.
#pragma once

#include <string>

#include <QPainterPath>

inline constexpr double BOX = 100;
inline constexpr QPointF BOX_CENTRE{BOX / 2, BOX / 2};

const QPainterPath& ShapeNamed(const std::string& name);

/// The shape with its box shrunk to that size around that centre.
QPainterPath Placed(const QPainterPath& shape, QPointF centre, double size);

/// Capitals as large as fit the area, in its middle.
QPainterPath Lettering(const QString& text, const QRectF& area);
/// Capitals of at most that height along the top of a circle around the centre of the box.
QPainterPath ArchedLettering(const QString& text, double radius, double height);
