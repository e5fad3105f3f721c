// PNG files read a row at a time: what the decoder holds grows with the width of the image, never with its pixels.

#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <string>

#include <png.h>

#include "platform/Picture.h"
#include "platform/desktop/PictureDecoderParts.h"

namespace PictureDecoder {

namespace {

/// Bytes: the most that one chunk other than the image data may take. Chunks that are not drawn are skipped unread.
constexpr png_alloc_size_t CHUNK_BYTES_MAX = 64 << 10;
/// Bytes that the decoder takes whatever the image: its state, the inflater's window and chunk buffers.
constexpr std::int64_t FIXED_BYTES = (256 << 10) + CHUNK_BYTES_MAX;
/// Bytes of a pixel in the decoder's rows at most: 16 bits of four channels.
constexpr std::int64_t WIDEST_PIXEL = 8;
constexpr std::size_t ALLOCATION_HEADER = 16;
/// Pixels: the longest side that libpng reads; it refuses a longer one.
constexpr std::uint32_t LONGEST_SIDE =
    PNG_USER_WIDTH_MAX < PNG_USER_HEIGHT_MAX ? PNG_USER_WIDTH_MAX : PNG_USER_HEIGHT_MAX;
/// Steps of work for each pixel whatever its bits, turning it into RGBA and adding it to the shrunk image; and for
/// every three bits of it, inflating and unfiltering them.
constexpr std::int64_t STEPS_A_PIXEL = 7;
constexpr std::int64_t BITS_A_STEP = 3;

std::uint32_t BigEndian(std::string_view at) {
    const auto byte = [&](int i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(at[i])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

/// What one decode reads from and may allocate; libpng's allocations are counted against what the header promised.
struct Reading {
    std::string_view data;
    std::size_t at = 0;
    const std::atomic<bool>* stop = nullptr;
    std::int64_t allowed = 0;
    std::int64_t used = 0;
    std::string error;
};

void OnError(png_structp png, png_const_charp message) {
    static_cast<Reading*>(png_get_error_ptr(png))->error = message;
    png_longjmp(png, 1);
}

void OnWarning(png_structp /*png*/, png_const_charp /*message*/) {}

png_voidp Allocate(png_structp png, png_alloc_size_t size) {
    auto& reading = *static_cast<Reading*>(png_get_mem_ptr(png));
    const auto bytes = static_cast<std::int64_t>(size + ALLOCATION_HEADER);
    if (reading.used + bytes > reading.allowed) {
        return nullptr;
    }
    auto* block = static_cast<unsigned char*>(std::malloc(size + ALLOCATION_HEADER));
    if (!block) {
        return nullptr;
    }
    reading.used += bytes;
    std::memcpy(block, &size, sizeof(size));
    return block + ALLOCATION_HEADER;
}

void Release(png_structp png, png_voidp pointer) {
    if (!pointer) {
        return;
    }
    auto* block = static_cast<unsigned char*>(pointer) - ALLOCATION_HEADER;
    png_alloc_size_t size = 0;
    std::memcpy(&size, block, sizeof(size));
    static_cast<Reading*>(png_get_mem_ptr(png))->used -= static_cast<std::int64_t>(size + ALLOCATION_HEADER);
    std::free(block);
}

void ReadBytes(png_structp png, png_bytep into, png_size_t length) {
    auto& reading = *static_cast<Reading*>(png_get_io_ptr(png));
    if (reading.stop && reading.stop->load(std::memory_order_relaxed)) {
        png_error(png, "stopped");
    }
    if (reading.data.size() - reading.at < length) {
        png_error(png, "the file ends early");
    }
    std::memcpy(into, reading.data.data() + reading.at, length);
    reading.at += length;
}

/// The channels of a pixel of that colour type, or 0 where the bit depth does not go with the type.
int ChannelsOf(int type, int depth) {
    const bool eightOrSixteen = depth == 8 || depth == 16;
    switch (type) {
        case PNG_COLOR_TYPE_GRAY:
            return depth == 1 || depth == 2 || depth == 4 || eightOrSixteen ? 1 : 0;
        case PNG_COLOR_TYPE_PALETTE:
            return depth == 1 || depth == 2 || depth == 4 || depth == 8 ? 1 : 0;
        case PNG_COLOR_TYPE_GRAY_ALPHA:
            return eightOrSixteen ? 2 : 0;
        case PNG_COLOR_TYPE_RGB:
            return eightOrSixteen ? 3 : 0;
        case PNG_COLOR_TYPE_RGB_ALPHA:
            return eightOrSixteen ? 4 : 0;
        default:
            return 0;
    }
}

/// Chunks that do not change the pixels: libpng would otherwise hold them whole.
constexpr png_byte SKIPPED_CHUNKS[] = "iCCP\0iTXt\0tEXt\0zTXt\0sPLT\0eXIf\0";

/// Reads every row into `shrinker`, turned into 8-bit RGBA. Holds no C++ object, since errors leave it by longjmp.
bool ReadRows(png_structp png, png_infop info, Shrinker& shrinker, png_bytep row) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, SKIPPED_CHUNKS, sizeof(SKIPPED_CHUNKS) / 5);
    png_set_chunk_malloc_max(png, CHUNK_BYTES_MAX);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    const int type = png_get_color_type(png, info);
    const int depth = png_get_bit_depth(png, info);
    if (type == PNG_COLOR_TYPE_PALETTE) {
        png_set_palette_to_rgb(png);
    }
    if (type == PNG_COLOR_TYPE_GRAY && depth < 8) {
        png_set_expand_gray_1_2_4_to_8(png);
    }
    if (png_get_valid(png, info, PNG_INFO_tRNS)) {
        png_set_tRNS_to_alpha(png);
    }
    if (depth == 16) {
        png_set_scale_16(png);
    }
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) {
        png_set_gray_to_rgb(png);
    }
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != std::size_t{width} * 4) {
        png_error(png, "unexpected row layout");
    }
    if (png_get_interlace_type(png, info) == PNG_INTERLACE_NONE) {
        for (png_uint_32 y = 0; y < height; ++y) {
            png_read_row(png, row, nullptr);
            shrinker.Add(static_cast<int>(y), row, 0, 1, static_cast<int>(width));
        }
    } else {
        // Each pass comes as a small image of its own, whose pixels fall where the pass puts them.
        for (int pass = 0; pass < PNG_INTERLACE_ADAM7_PASSES; ++pass) {
            const png_uint_32 columns = PNG_PASS_COLS(width, pass);
            const png_uint_32 rows = PNG_PASS_ROWS(height, pass);
            for (png_uint_32 r = 0; columns > 0 && r < rows; ++r) {
                png_read_row(png, row, nullptr);
                shrinker.Add(static_cast<int>(PNG_ROW_FROM_PASS_ROW(r, pass)), row,
                             static_cast<int>(PNG_PASS_START_COL(pass)), 1 << PNG_PASS_COL_SHIFT(pass),
                             static_cast<int>(columns));
            }
        }
    }
    png_read_end(png, nullptr);
    return true;
}

}  // namespace

std::optional<Header> ReadPngHeader(std::string_view encoded, int maxSide) {
    constexpr std::size_t HEADER_END = 8 + 8 + 13;
    if (encoded.size() < HEADER_END || encoded.substr(12, 4) != "IHDR") {
        return std::nullopt;
    }
    const std::uint32_t width = BigEndian(encoded.substr(16));
    const std::uint32_t height = BigEndian(encoded.substr(20));
    const int depth = static_cast<unsigned char>(encoded[24]);
    const int channels = ChannelsOf(static_cast<unsigned char>(encoded[25]), depth);
    // What libpng would refuse once it is under way, and the budget taken.
    if (width == 0 || height == 0 || width > LONGEST_SIDE || height > LONGEST_SIDE || channels == 0 ||
        encoded[26] != 0 || encoded[27] != 0 || static_cast<unsigned char>(encoded[28]) > 1) {
        return std::nullopt;
    }
    Header header{.isPng = true};
    if (!Pictures::IsDecodable(width, height)) {
        header.refusal = "more than the most pixels that are read";
        header.size = {static_cast<int>(std::min<std::uint32_t>(width, INT32_MAX)),
                       static_cast<int>(std::min<std::uint32_t>(height, INT32_MAX))};
        return header;
    }
    header.size = QSize(static_cast<int>(width), static_cast<int>(height));
    header.bytes = FIXED_BYTES + 3 * (std::int64_t{width} * WIDEST_PIXEL + 64) +
                   Shrinker::BytesFor(header.size, TargetSize(header.size, maxSide));
    header.work = std::int64_t{width} * height * (STEPS_A_PIXEL + std::int64_t{channels} * depth / BITS_A_STEP);
    if (header.work > MostWork()) {
        header.refusal = "more work than a decode may take, for its pixels and their bits";
    } else if (header.bytes > Budget()) {
        header.refusal = "more memory than the decoders may hold";
    }
    return header;
}

Decoded DecodePng(std::string_view encoded, int maxSide, const std::atomic<bool>* stop) {
    const std::optional<Header> header = ReadPngHeader(encoded, maxSide);
    if (!header) {
        return {.refusal = "a damaged PNG header"};
    }
    if (!header->refusal.empty()) {
        return {.source = header->size, .refusal = header->refusal};
    }
    const Ticket ticket(header->bytes, stop);
    if (!ticket.Held()) {
        return {.source = header->size, .refusal = "stopped"};
    }
    const QSize target = TargetSize(header->size, maxSide);
    Shrinker shrinker(header->size, target);
    std::vector<png_byte> row(static_cast<std::size_t>(header->size.width()) * 4);
    Reading reading{.data = encoded, .stop = stop};
    // Counted apart from the shrinker and the row, which are taken above.
    reading.allowed = header->bytes - Shrinker::BytesFor(header->size, target) - std::ssize(row);
    png_structp png =
        png_create_read_struct_2(PNG_LIBPNG_VER_STRING, &reading, OnError, OnWarning, &reading, Allocate, Release);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return {.source = header->size, .refusal = "no memory for the decoder"};
    }
    png_set_read_fn(png, &reading, ReadBytes);
    const bool read = ReadRows(png, info, shrinker, row.data());
    png_destroy_read_struct(&png, &info, nullptr);
    if (!read) {
        return {.source = header->size, .refusal = reading.error.empty() ? "damaged" : reading.error};
    }
    return {.image = shrinker.Result(), .source = header->size};
}

}  // namespace PictureDecoder
