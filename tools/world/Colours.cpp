/*
 * Looks colours up in a table read once, on the first call, and compares them by the relative
 * luminance of linearised sRGB.
 */
#include "Colours.h"

#include <algorithm>
#include <cmath>

#include "Tables.h"

QColor ColourNamed(const std::string& name) {
    static const Lists colours = ReadLists("colours.txt");
    return {ListNamed(colours, name).front().c_str()};
}

double Luminance(const QColor& colour) {
    const auto linear = [](double srgb) {
        return srgb <= 0.04045 ? srgb / 12.92 : std::pow((srgb + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double Contrast(const QColor& one, const QColor& other) {
    const auto [darker, lighter] = std::minmax({Luminance(one), Luminance(other)});
    // The 0.05 keeps black from dividing by zero: white on black gives 1.05 / 0.05 = 21.
    return (lighter + 0.05) / (darker + 0.05);
}
