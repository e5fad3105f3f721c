#pragma once

#include <string>
#include <string_view>

#include "platform/Color.h"

/// Builds the text of a label with `markup: true`. Names that a player typed or a file brought go through `Escape`
/// or `Colored`, so they can never act as markup.
namespace Markup {

std::string Escape(std::string_view plainText);
std::string Colored(std::string_view plainText, Color color);

}  // namespace Markup
