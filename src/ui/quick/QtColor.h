/*
 * Converts a platform colour to Qt's, with the alpha kept.
 */
#pragma once

#include <QColor>

#include "platform/Color.h"

inline QColor ToQt(Color color) {
    return QColor::fromRgbF(color.r, color.g, color.b, color.a);
}
