#pragma once

#include <QString>
#include <QVariantMap>

/// The style table in the toolkit's terms.
namespace Style {

/// What templates read as `Theme`: each entry "Theme.name" as `name`, and each entry without a dot under its own key.
QVariantMap Theme();

/// The font, colours and picture of a widget, as the kit's components read them.
QVariantMap Look(const std::string& baseStyle, const std::string& styleName);

QString IconFontFamily();

}  // namespace Style
