#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// A graph whose one object is a text, as the teams database is kept: written and read around a text that is never
/// held whole, since it may take hundreds of megabytes.
namespace Nrbf {

/// What comes before and after a text of some length, such that the three make what `Write` gives for that text.
struct TextFrame {
    std::string before;
    std::string after;
};

TextFrame FrameOfText(std::size_t length);

/// Where the text of such a graph lies in it.
struct TextPlace {
    std::size_t offset = 0;
    std::size_t length = 0;
};

/// Bytes of a graph's front that always hold the place of its text.
constexpr std::size_t TEXT_FRONT_BYTES = 32;

/// The place of the text, from the graph's front (or all of it, when shorter). Throws `Error` when the front does not
/// begin a graph of one text.
TextPlace FindText(std::string_view front);

}  // namespace Nrbf
