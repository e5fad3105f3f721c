#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// An image as the rules hand it to the screens: one of the game's resources, or the bytes of an image file that a
/// player supplied. One with neither stands for "no image".
struct Picture {
    std::string resource;             ///< Such as "Art/Shirts/Standard.png".
    std::vector<std::uint8_t> bytes;  ///< PNG or JPEG.

    explicit operator bool() const { return !resource.empty() || !bytes.empty(); }
    bool operator==(const Picture&) const = default;

    Picture Or(const Picture& fallback) const { return *this ? *this : fallback; }
    /// The content of the image file; empty when there is none.
    std::string_view Encoded() const;
};

/// Questions about image files that take a decoder. Each answer is remembered by the file's content. They may be asked
/// on any thread.
namespace Pictures {

constexpr int MAX_SIDE = 4096;  ///< Pixels. A larger image is never decoded.

/// False for a damaged or oversized image, and for any format but PNG and JPEG.
bool Decodes(const std::vector<std::uint8_t>& bytes);

/// True when both are absent, or both have the same size and the same colour in every pixel.
bool HaveSamePixels(const Picture& a, const Picture& b);

}  // namespace Pictures
