/*
 * Escapes plain text before it adds tags of its own, for line breaks and colour, which escaping
 * would otherwise spoil.
 */
#include "ui/Markup.h"

#include "platform/desktop/QtText.h"
#include "ui/quick/QtColor.h"

std::string Markup::Escape(std::string_view plainText) {
    return ToQt(plainText).toHtmlEscaped().replace('\n', "<br>").toStdString();
}

std::string Markup::Colored(std::string_view plainText, Color color) {
    return "<font color=\"" + ToQt(color).name().toStdString() + "\">" + Escape(plainText) + "</font>";
}
