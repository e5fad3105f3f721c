/*
 * Builds and recognises the bytes around a single text, so that the text itself need not pass
 * through memory whole. `FrameOfText` serves writing and `FindText` reading, and both rely on the
 * length starting at the same fixed offset, 22.
 */
#include "platform/nrbf/TextGraph.h"

#include <cstring>

#include "platform/nrbf/Nrbf.h"

namespace Nrbf {
namespace {

/// The stream header, the text's record and its id, up to its length.
constexpr std::size_t BEFORE_LENGTH = 17 + 1 + 4;

// Copies the bytes because offsets such as 1 and 9 are not aligned for an int32. The caller makes
// sure that four bytes follow `offset`.
std::int32_t Int32At(std::string_view bytes, std::size_t offset) {
    std::int32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

}  // namespace

// Takes the frame from a real graph of an empty text, whose length is the single byte 0; the `+ 1`
// skips that byte. The new length takes its place.
TextFrame FrameOfText(std::size_t length) {
    std::string empty;
    Write(empty, std::string());
    TextFrame frame{.before = empty.substr(0, BEFORE_LENGTH), .after = empty.substr(BEFORE_LENGTH + 1)};
    // Seven bits to a byte; the high bit says that more follow.
    for (; length >= 0x80; length >>= 7) {
        // The cast keeps the low eight bits. Length 300 gives 0xAC (44 plus the high bit), then
        // 300 >> 7 = 2 as the last byte.
        frame.before += static_cast<char>(length | 0x80);
    }
    frame.before += static_cast<char>(length);
    return frame;
}

TextPlace FindText(std::string_view front) {
    constexpr std::size_t MOST_LENGTH_BYTES = 5;
    // The size is tested first, so the reads up to byte 21 stay inside `front`. The last
    // comparison makes sure that the text is the root: its id must equal the root id in the
    // header.
    const bool isTextGraph =
        front.size() > BEFORE_LENGTH && front[0] == static_cast<char>(RecordType::SerializedStreamHeader) &&
        Int32At(front, 9) == FORMAT_MAJOR_VERSION && Int32At(front, 13) == FORMAT_MINOR_VERSION &&
        front[17] == static_cast<char>(RecordType::BinaryObjectString) && Int32At(front, 18) == Int32At(front, 1);
    if (!isTextGraph) {
        throw Error("The stream is not one text");
    }
    TextPlace place{.offset = BEFORE_LENGTH};
    // Undoes the coding of `FrameOfText`: 0xAC, 0x02 gives 44 + (2 << 7) = 300. With five bytes at
    // most, the text starts no later than offset 27, within `TEXT_FRONT_BYTES`. A front that ends
    // early or a fifth byte with its high bit set falls through to the error.
    for (std::size_t shift = 0; place.offset < front.size() && shift < 7 * MOST_LENGTH_BYTES; shift += 7) {
        const auto byte = static_cast<unsigned char>(front[place.offset++]);
        place.length |= static_cast<std::size_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) {
            return place;
        }
    }
    throw Error("The length of the text is damaged");
}

}  // namespace Nrbf
