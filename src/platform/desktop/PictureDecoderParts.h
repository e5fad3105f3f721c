#pragma once

// What the decoders of PNG and JPEG files share: the budget of bytes in flight and the shrinking of rows as they come.

#include <atomic>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <QImage>
#include <QSize>

#include "platform/desktop/PictureDecoder.h"

namespace PictureDecoder {

/// Adds the rows of an image as they are read into the image shrunk to its target, each pixel counted by the share of
/// a target pixel that it covers, colours weighted by their opacity. Rows may come in any order: an interlaced PNG
/// sends every eighth pixel first.
class Shrinker {
public:
    Shrinker(QSize source, QSize target);
    /// What one takes, with its result.
    static std::int64_t BytesFor(QSize source, QSize target);
    /// `count` RGBA pixels of row `y`, at the columns `first`, `first + step`, ...
    void Add(int y, const std::uint8_t* rgba, int first, int step, int count);
    QImage Result() const;

private:
    /// How a source column or row falls into the target: `weight` of a target pixel's side into `first`, and
    /// `rest` into the one after it.
    struct Share {
        int first = 0;
        double weight = 0;
        double rest = 0;
    };
    static std::vector<Share> Shares(int source, int target);

    QSize target;
    std::vector<Share> columns;
    std::vector<Share> rows;
    std::vector<double> sums;  ///< For each target pixel: red, green and blue times opacity, and opacity.
};

/// Bytes held from the budget for as long as it lives.
class Ticket {
public:
    /// Waits until `bytes` are free, or `stop` is set: `Held` then says false.
    Ticket(std::int64_t bytes, const std::atomic<bool>* stop);
    ~Ticket();
    Ticket(const Ticket&) = delete;
    Ticket& operator=(const Ticket&) = delete;
    bool Held() const { return held; }

private:
    std::int64_t bytes;
    bool held = false;
};

std::int64_t Budget();

/// The target size of an image of `source` pixels asked at `maxSide`.
QSize TargetSize(QSize source, int maxSide);

std::optional<Header> ReadPngHeader(std::string_view encoded, int maxSide);
std::optional<Header> ReadJpegHeader(std::string_view encoded, int maxSide);
/// Into `shrinker`, made by the callee once the header is read, holding the budget's ticket meanwhile.
Decoded DecodePng(std::string_view encoded, int maxSide, const std::atomic<bool>* stop);
Decoded DecodeJpeg(std::string_view encoded, int maxSide, const std::atomic<bool>* stop);

}  // namespace PictureDecoder
