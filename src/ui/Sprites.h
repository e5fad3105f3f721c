#pragma once

#include <string>
#include <string_view>

#include "platform/Color.h"

struct Picture;

/// Templates get pictures as sprite names. A name is that of a packed picture, with or without its extension
/// ("Flags/PT", "art/logo"), that of a glyph of the icon font ("sports_soccer"), or one made here. The empty name
/// draws nothing.
namespace Sprites {

/// Empty for no picture, and for bytes that do not decode. A view's `Set` and a row's fields take a Picture as it is.
std::string Of(const Picture& picture);

/// The sprite with its colours multiplied by the tint, so that white takes the tint's colour.
std::string Tinted(std::string_view sprite, Color tint);

/// Whether a picture of that name is packed into the program.
bool IsPacked(std::string_view name);

/// Starts drawing, on another thread, a packed picture that is to cover the whole window, so that the screen which
/// shows it does not have to draw it when it opens.
void DrawWindowCoverAhead(std::string_view name);

}  // namespace Sprites
