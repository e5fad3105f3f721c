#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/SharedBytes.h"

/// An image as the rules hand it to the screens: one of the game's resources, or the bytes of an image file that a
/// player supplied. One with neither stands for "no image".
struct Picture {
    std::string resource;  ///< Such as "Art/Shirts/Standard.png".
    SharedBytes bytes;     ///< PNG or JPEG.

    explicit operator bool() const { return !resource.empty() || !bytes.empty(); }
    bool operator==(const Picture&) const = default;

    Picture Or(const Picture& fallback) const { return *this ? *this : fallback; }
    /// The content of the image file; empty when there is none.
    std::string_view Encoded() const;
};

/// Questions about image files that take a decoder. Each answer is remembered by the file's content. They may be asked
/// on any thread.
namespace Pictures {

constexpr int MAX_SIDE = 4096;  ///< Pixels. A larger image is decoded shrunk to this.
/// Pixels: the largest that a crest is ever drawn, the winner's on the podium. A logo is stored and compared at this.
constexpr int CREST_SIDE = 256;
/// An image file of more pixels is not decoded at all: that would take seconds. A 50-megapixel photo still is.
constexpr std::int64_t MAX_SOURCE_PIXELS = 50'000'000;

/// Whether an image file of that size decodes; it is then shrunk to `MAX_SIDE` when larger.
bool IsDecodable(std::int64_t width, std::int64_t height);
/// The size at which an image of that size is decoded: shrunk, in its proportions, to fit within `maxSide`.
std::pair<int, int> DecodedSize(int width, int height, int maxSide = MAX_SIDE);

/// False for a damaged image, one of too many pixels, one whose decoding would take more memory than the decoders may
/// hold (a JPEG in several scans keeps all its coefficients), and for any format but PNG and JPEG. The image is
/// decoded shrunk to `CREST_SIDE`, and the answer is remembered with a fingerprint of those pixels, and with the bytes
/// for every copy of them. When `stop` is set the decoding ends soon, and a false answer is then not remembered. For
/// the threads beside the frames: it reads every byte.
bool Decodes(const SharedBytes& bytes, const std::atomic<bool>* stop = nullptr);
/// For the frame, which never decodes nor reads a large file whole: the answer of an earlier decode of these bytes or,
/// for a small file, of the same content, else what its headers tell.
bool MayDecode(const SharedBytes& bytes);

/// What the headers of an image file tell of whether it decodes, the same on every call: false where they are
/// damaged or ask too much, true for one that may yet fail in its pixels. For any thread, the frame's too.
bool HeadersMayDecode(std::string_view encoded);

/// The image file at most `CREST_SIDE` on its longer side: a larger one as a PNG shrunk to it, anything else as it is.
/// An older version stored picked logos at full size, which a team file would carry to every receiver.
SharedBytes AtCrestSize(SharedBytes bytes);

/// True when both are absent, or both have the same size in their files and, shrunk to `CREST_SIDE`, the same colour
/// in every pixel. Each image is decoded once for all its comparisons, and only a fingerprint of its pixels is kept.
bool HaveSamePixels(const Picture& a, const Picture& b);
/// The same for the contents of two image files; an empty one stands for none.
bool HaveSamePixels(std::string_view a, std::string_view b);
/// What stands for the pixels of an image file, equal exactly when HaveSamePixels holds. Empty for one that does not
/// decode.
std::string PixelsFingerprint(std::string_view encoded);

}  // namespace Pictures
