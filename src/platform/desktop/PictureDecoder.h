#pragma once

// The one decoder of the image files that players supply: logos in team files and in the teams database, and photos
// picked in the editor. It reads a PNG a row at a time and a JPEG at a reduced scale where the file allows it, and
// shrinks the rows as they arrive, so that what it holds grows with the size it is asked for, not with the image.

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <QImage>
#include <QSize>

namespace PictureDecoder {

/// Bytes that all decodes together may hold at once. A decode counts what it will take from the file's headers before
/// it starts, and waits until that much is free; one that would take more than all of it is refused.
constexpr std::int64_t BYTES_IN_FLIGHT = std::int64_t{160} << 20;

/// Steps of work, of about a nanosecond each, that one decode may take, as its headers reckon it: for a JPEG every
/// block once for each scan that holds it, and each restart of its coding; for a PNG every pixel by its bits. About a
/// second: a photo of 50 megapixels takes a tenth of it, and a PNG of as many 8-bit pixels with opacity most of it.
constexpr std::int64_t MOST_WORK = 1'000'000'000;

/// What the headers of an image file tell, before any pixel is read.
struct Header {
    bool isPng = false;
    QSize size;              ///< Pixels in the file.
    std::int64_t bytes = 0;  ///< What decoding it shrunk to the asked side takes at most.
    std::int64_t work = 0;   ///< Steps that decoding it takes, at most.
    std::string refusal;     ///< Why it cannot be decoded; empty when it can.
};

/// Nothing for a file that is neither a PNG nor a JPEG or whose headers are damaged.
std::optional<Header> ReadHeader(std::string_view encoded, int maxSide);

struct Decoded {
    QImage image;         ///< RGBA8888, at most `maxSide` on its longer side; null when it failed.
    QSize source;         ///< The size in the file.
    std::string refusal;  ///< For the log, when it failed.
};

/// Shrunk in its proportions to fit within `maxSide` and never enlarged, turned as a photo's file says. May be called
/// on any thread; it waits while other decodes hold the bytes it needs. When `stop` is set it ends soon, with nothing.
Decoded Decode(std::string_view encoded, int maxSide, const std::atomic<bool>* stop = nullptr);

/// Whether the file decoded when it was last decoded, at any size; nothing when it was not yet. Cheap enough for a
/// frame: the file is only hashed.
std::optional<bool> Known(std::string_view encoded);

/// The most bytes that decodes have held at once since the program started or the budget was last set.
std::int64_t MostBytesInFlight();
/// Lets a test try the bounds with small images. Only while no decode runs.
void SetBudget(std::int64_t bytes);
/// Lets a test try the bound on the work with small images.
void SetMostWork(std::int64_t steps);
std::int64_t MostWork();
/// How many decodes this thread has made: the frame's thread makes none.
int DecodesOnThisThread();

}  // namespace PictureDecoder
