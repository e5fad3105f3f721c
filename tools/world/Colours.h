// The named colours of colours.txt, and how well one shows on another.
#pragma once

#include <string>

#include <QColor>

QColor ColourNamed(const std::string& name);

/// Relative luminance, from 0 for black to 1 for white.
double Luminance(const QColor& colour);
/// The contrast ratio, from 1 for equal colours to 21 for black and white.
double Contrast(const QColor& one, const QColor& other);
