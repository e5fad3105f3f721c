// JPEG files read at the smallest scale of the transform that still gives the asked size, a row at a time. A file in
// several scans must keep every coefficient until its last scan: those bytes are counted from its headers.

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <string>

#include <QTransform>
#include <jpeglib.h>

#include "platform/Picture.h"
#include "platform/desktop/PictureDecoderParts.h"

namespace PictureDecoder {

namespace {

/// Bytes the decoder takes whatever the image: its state, tables and the input's buffer.
constexpr std::int64_t FIXED_BYTES = 512 << 10;
/// For each row of samples that the decoder keeps between its steps, at most so many more: the rows above and below
/// that smooth upsampling looks at, and the colours before and after their conversion.
constexpr std::int64_t ROW_COPIES = 4;
/// A file of more scans than this is damaged or made to take the decoder's time; cameras write at most a dozen.
constexpr int MOST_SCANS = 1000;
/// The same of the segments before the first scan, which even the frame reads to learn the size: cameras write a few
/// dozen, most of them skipped unread.
constexpr int MOST_SEGMENTS_BEFORE_SCAN = 1000;
/// Of the bytes before the first scan that the decoder reads one by one: the tables, and anything between two
/// segments. Those of a real file take a few kilobytes.
constexpr std::size_t MOST_BYTES_READ_BEFORE_SCAN = 64 << 10;
/// Of the 0xFF bytes in coded data, which the count of the work stops at: a photo has one in a few hundred bytes, so
/// that this is one of a gigabyte, and the count takes a few milliseconds, on the frame too.
constexpr int MOST_CODED_FF = 4'000'000;
/// Steps of work for a block each time a scan holds it, and for each restart of the coding.
constexpr std::int64_t STEPS_A_BLOCK = 8;
constexpr std::int64_t STEPS_A_RESTART = 10;
/// The scale of the transform is a number of eighths.
constexpr int EIGHTHS = 8;
/// Bytes handed to the decoder at a time, so that a decode called off ends within one of them.
constexpr std::size_t FEED_BYTES = 64 << 10;
constexpr JOCTET END_OF_IMAGE[] = {0xFF, JPEG_EOI};

struct Failure {
    jpeg_error_mgr manager{};
    std::jmp_buf jump{};
    char message[JMSG_LENGTH_MAX] = {};
};

[[noreturn]] void Fail(j_common_ptr info, const char* message) {
    auto* failure = reinterpret_cast<Failure*>(info->err);
    std::strncpy(failure->message, message, JMSG_LENGTH_MAX - 1);
    std::longjmp(failure->jump, 1);
}

void OnError(j_common_ptr info) {
    auto* failure = reinterpret_cast<Failure*>(info->err);
    info->err->format_message(info, failure->message);
    std::longjmp(failure->jump, 1);
}

void OnMessage(j_common_ptr /*info*/, int /*level*/) {}

/// The file's bytes, fed in pieces, and the monitor that stops a decode called off or one of endless scans.
struct Feed {
    jpeg_source_mgr source{};
    jpeg_progress_mgr progress{};
    std::string_view data;
    std::size_t at = 0;
    const std::atomic<bool>* stop = nullptr;
};

Feed& FeedOf(j_decompress_ptr info) {
    return *reinterpret_cast<Feed*>(info->src);
}

void InitSource(j_decompress_ptr /*info*/) {}
void TermSource(j_decompress_ptr /*info*/) {}

boolean FillInput(j_decompress_ptr info) {
    Feed& feed = FeedOf(info);
    if (feed.at >= feed.data.size()) {
        // A file that ends early is shown as far as it goes, as every reader of photos does.
        feed.source.next_input_byte = END_OF_IMAGE;
        feed.source.bytes_in_buffer = sizeof(END_OF_IMAGE);
        return TRUE;
    }
    const std::size_t length = std::min(FEED_BYTES, feed.data.size() - feed.at);
    feed.source.next_input_byte = reinterpret_cast<const JOCTET*>(feed.data.data() + feed.at);
    feed.source.bytes_in_buffer = length;
    feed.at += length;
    return TRUE;
}

void SkipInput(j_decompress_ptr info, long count) {
    Feed& feed = FeedOf(info);
    auto skip = static_cast<std::size_t>(std::max(count, 0L));
    while (skip > feed.source.bytes_in_buffer) {
        skip -= feed.source.bytes_in_buffer;
        FillInput(info);
        if (feed.source.next_input_byte == END_OF_IMAGE) {
            return;
        }
    }
    feed.source.next_input_byte += skip;
    feed.source.bytes_in_buffer -= skip;
}

void Monitor(j_common_ptr common) {
    auto* info = reinterpret_cast<j_decompress_ptr>(common);
    const Feed& feed = FeedOf(info);
    if (feed.stop && feed.stop->load(std::memory_order_relaxed)) {
        Fail(common, "stopped");
    }
    if (info->input_scan_number > MOST_SCANS) {
        Fail(common, "too many scans");
    }
}

/// A decoder over the file. Its calls that may fail stand in functions that hold no C++ object, since libjpeg leaves
/// them by longjmp.
struct Decoder {
    explicit Decoder(std::string_view data, const std::atomic<bool>* stop) {
        info.err = jpeg_std_error(&failure.manager);
        failure.manager.error_exit = OnError;
        failure.manager.emit_message = OnMessage;
        jpeg_create_decompress(&info);
        feed.data = data;
        feed.stop = stop;
        feed.source.init_source = InitSource;
        feed.source.fill_input_buffer = FillInput;
        feed.source.skip_input_data = SkipInput;
        feed.source.resync_to_restart = jpeg_resync_to_restart;
        feed.source.term_source = TermSource;
        feed.progress.progress_monitor = Monitor;
        info.src = &feed.source;
        info.progress = &feed.progress;
    }
    ~Decoder() { jpeg_destroy_decompress(&info); }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    jpeg_decompress_struct info{};
    Failure failure;
    Feed feed;
};

/// Why the decoder is not let read the segments before the first scan; empty when it may. Looks at no more than the
/// decoder may read one by one, so that the frame may ask it of a file of any size.
const char* HeadRefusal(std::string_view file) {
    constexpr unsigned char TEM = 0x01;
    constexpr unsigned char DHT = 0xC4;
    constexpr unsigned char DAC = 0xCC;
    constexpr unsigned char DQT = 0xDB;
    constexpr unsigned char DRI = 0xDD;
    const auto byte = [&file](std::size_t at) { return static_cast<unsigned char>(file[at]); };
    int segments = 0;
    std::size_t readOneByOne = 0;
    for (std::size_t at = 2; at + 1 < file.size();) {
        const unsigned char marker = byte(at + 1);
        if (byte(at) != 0xFF || marker == 0xFF) {  // Between segments, and a fill byte: read to find the next one.
            ++at;
            if (++readOneByOne > MOST_BYTES_READ_BEFORE_SCAN) {
                return "too many bytes between its segments";
            }
            continue;
        }
        if (marker == JPEG_EOI || marker == 0xDA) {
            break;
        }
        if (marker == TEM || (marker >= JPEG_RST0 && marker <= JPEG_RST0 + 7)) {
            at += 2;
            continue;
        }
        if (++segments > MOST_SEGMENTS_BEFORE_SCAN) {
            return "too many segments before the image";
        }
        const std::size_t length = at + 4 <= file.size() ? std::size_t{byte(at + 2)} << 8 | byte(at + 3) : 0;
        const bool isRead = marker == DQT || marker == DHT || marker == DAC || marker == DRI ||
                            (marker >= 0xC0 && marker <= 0xCF);  // The frames of every kind of image.
        if (isRead && (readOneByOne += length) > MOST_BYTES_READ_BEFORE_SCAN) {
            return "too many tables before the image";
        }
        at += 2 + std::max<std::size_t>(length, 2);
    }
    return nullptr;
}

/// The steps that decoding the file's scans takes, found by going through its segments after the frame's: the blocks
/// of the components that each scan holds, and the restarts of its coding that the restart interval then in force
/// asks for, whether or not the file has their markers. Stops counting once past `most`, and counts more than
/// `most` for a file of more than MOST_SCANS scans or MOST_CODED_FF bytes of 0xFF in its coded data.
std::int64_t ScanWork(std::string_view file, const jpeg_decompress_struct& info, std::int64_t most) {
    constexpr unsigned char SOS = 0xDA;
    constexpr unsigned char DRI = 0xDD;
    const auto byte = [&file](std::size_t at) { return static_cast<unsigned char>(file[at]); };
    const auto ceilDiv = [](std::int64_t a, std::int64_t b) { return (a + b - 1) / b; };
    const std::int64_t mcuColumns = ceilDiv(info.image_width, std::int64_t{info.max_h_samp_factor} * DCTSIZE);
    const std::int64_t mcuRows = ceilDiv(info.image_height, std::int64_t{info.max_v_samp_factor} * DCTSIZE);
    std::int64_t interval = info.restart_interval;
    std::int64_t work = 0;
    int scans = 0;
    int codedFF = 0;
    std::size_t at = 2;
    while (at + 4 <= file.size() && work <= most) {
        if (byte(at) != 0xFF || byte(at + 1) == 0xFF || byte(at + 1) == 0 ||
            (byte(at + 1) >= JPEG_RST0 && byte(at + 1) <= JPEG_RST0 + 7)) {
            // Coded data, fill bytes and restart markers, passed over to the next segment.
            if (byte(at) == 0xFF && ++codedFF > MOST_CODED_FF) {
                return most + 1;
            }
            const void* next = std::memchr(file.data() + at + 1, 0xFF, file.size() - at - 1);
            at = next ? static_cast<std::size_t>(static_cast<const char*>(next) - file.data()) : file.size();
            continue;
        }
        const unsigned char marker = byte(at + 1);
        if (marker == JPEG_EOI) {
            break;
        }
        const std::size_t length = std::size_t{byte(at + 2)} << 8 | byte(at + 3);
        if (marker == DRI && length >= 4 && at + 6 <= file.size()) {
            interval = std::int64_t{byte(at + 4)} << 8 | byte(at + 5);
        }
        if (marker == SOS && at + 5 <= file.size()) {
            if (++scans > MOST_SCANS) {
                return most + 1;
            }
            const int inScan = byte(at + 4);
            std::int64_t blocks = 0;
            std::int64_t units = 0;
            for (int i = 0; i < inScan && at + 5 + 2 * i < file.size(); ++i) {
                for (int c = 0; c < info.num_components; ++c) {
                    const jpeg_component_info& component = info.comp_info[c];
                    if (component.component_id != byte(at + 5 + 2 * i)) {
                        continue;
                    }
                    const std::int64_t own = std::int64_t{component.width_in_blocks} * component.height_in_blocks;
                    blocks +=
                        inScan == 1 ? own : mcuColumns * mcuRows * component.h_samp_factor * component.v_samp_factor;
                    units = inScan == 1 ? own : mcuColumns * mcuRows;
                }
            }
            work += blocks * STEPS_A_BLOCK + (interval > 0 ? ceilDiv(units, interval) * STEPS_A_RESTART : 0);
        }
        at += 2 + std::max<std::size_t>(length, 2);
    }
    return work;
}

/// Reads the headers and picks the scale and the colours of the output.
bool ReadHead(Decoder& decoder, int maxSide) {
    jpeg_decompress_struct& info = decoder.info;
    if (const char* refusal = HeadRefusal(decoder.feed.data)) {
        std::strncpy(decoder.failure.message, refusal, JMSG_LENGTH_MAX - 1);
        return false;
    }
    if (setjmp(decoder.failure.jump)) {
        return false;
    }
    jpeg_read_header(&info, TRUE);
    if (!Pictures::IsDecodable(info.image_width, info.image_height)) {
        return true;
    }
    const QSize source(static_cast<int>(info.image_width), static_cast<int>(info.image_height));
    const QSize target = TargetSize(source, maxSide);
    const double shrink = std::min(static_cast<double>(source.width()) / target.width(),
                                   static_cast<double>(source.height()) / target.height());
    info.scale_num = std::clamp(static_cast<int>(std::ceil(EIGHTHS / shrink)), 1, EIGHTHS);
    info.scale_denom = EIGHTHS;
    switch (info.jpeg_color_space) {
        case JCS_GRAYSCALE:
            info.out_color_space = JCS_GRAYSCALE;
            break;
        case JCS_CMYK:
        case JCS_YCCK:
            info.out_color_space = JCS_CMYK;
            break;
        default:
            info.out_color_space = JCS_EXT_RGBA;
    }
    jpeg_calc_output_dimensions(&info);
    return true;
}

/// What the decode takes, counted from the headers as libjpeg allocates it.
std::int64_t BytesOf(const jpeg_decompress_struct& info) {
    std::int64_t coefficients = 0;
    std::int64_t samples = 0;
    const auto roundUp = [](std::int64_t value, std::int64_t step) { return (value + step - 1) / step * step; };
    for (int c = 0; c < info.num_components; ++c) {
        const jpeg_component_info& component = info.comp_info[c];
        if (jpeg_has_multiple_scans(const_cast<j_decompress_ptr>(&info))) {
            coefficients += roundUp(component.width_in_blocks, component.h_samp_factor) *
                            roundUp(component.height_in_blocks, component.v_samp_factor) * std::int64_t{sizeof(JBLOCK)};
        }
        samples += roundUp(component.width_in_blocks, info.max_h_samp_factor) * component.DCT_scaled_size *
                   std::int64_t{info.max_v_samp_factor} * component.DCT_scaled_size * ROW_COPIES;
    }
    const std::int64_t outputRows = std::int64_t{info.output_width} * 4 * info.max_v_samp_factor * EIGHTHS * ROW_COPIES;
    return FIXED_BYTES + coefficients + samples + outputRows;
}

/// Reads every row into `shrinker` as 8-bit RGBA.
bool ReadRows(Decoder& decoder, Shrinker& shrinker) {
    jpeg_decompress_struct& info = decoder.info;
    if (setjmp(decoder.failure.jump)) {
        return false;
    }
    jpeg_start_decompress(&info);
    const JDIMENSION width = info.output_width;
    JSAMPARRAY samples = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                                   width * info.output_components, 1);
    JSAMPARRAY rgba = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, width * 4, 1);
    while (info.output_scanline < info.output_height) {
        const auto y = static_cast<int>(info.output_scanline);
        jpeg_read_scanlines(&info, samples, 1);
        const JSAMPLE* in = samples[0];
        JSAMPLE* out = rgba[0];
        if (info.out_color_space == JCS_EXT_RGBA) {
            out = samples[0];
        } else if (info.out_color_space == JCS_GRAYSCALE) {
            for (JDIMENSION x = 0; x < width; ++x, out += 4) {
                out[0] = out[1] = out[2] = in[x];
                out[3] = 0xFF;
            }
            out = rgba[0];
        } else {
            // Files with four components store them inverted, as Adobe's programs write them.
            for (JDIMENSION x = 0; x < width; ++x, in += 4, out += 4) {
                const int black = in[3];
                out[0] = static_cast<JSAMPLE>(black * in[0] / 255);
                out[1] = static_cast<JSAMPLE>(black * in[1] / 255);
                out[2] = static_cast<JSAMPLE>(black * in[2] / 255);
                out[3] = 0xFF;
            }
            out = rgba[0];
        }
        shrinker.Add(y, out, 0, 1, static_cast<int>(width));
    }
    jpeg_finish_decompress(&info);
    return true;
}

std::uint32_t Number(std::string_view at, bool bigEndian, int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) {
        const auto byte = static_cast<unsigned char>(at[bigEndian ? i : bytes - 1 - i]);
        value = value << 8 | byte;
    }
    return value;
}

/// How a photo's camera says it is to be turned (1 to 8, as in its Exif record); 1 for as it is.
int Orientation(std::string_view file) {
    constexpr std::uint16_t ORIENTATION_TAG = 0x0112;
    std::size_t at = 2;
    while (at + 4 <= file.size() && static_cast<unsigned char>(file[at]) == 0xFF) {
        const auto marker = static_cast<unsigned char>(file[at + 1]);
        const std::size_t length = Number(file.substr(at + 2), true, 2);
        if (marker == 0xDA || length < 2) {
            break;
        }
        const std::string_view segment = file.substr(at + 4, length - 2);
        if (marker == 0xE1 && segment.size() >= 14 && segment.starts_with(std::string_view("Exif\0\0", 6))) {
            const std::string_view tiff = segment.substr(6);
            const bool big = tiff.starts_with("MM");
            const std::size_t directory = Number(tiff.substr(4), big, 4);
            if (directory + 2 > tiff.size()) {
                return 1;
            }
            const std::uint32_t entries = Number(tiff.substr(directory), big, 2);
            for (std::uint32_t i = 0; i < entries; ++i) {
                const std::size_t entry = directory + 2 + std::size_t{i} * 12;
                if (entry + 12 > tiff.size()) {
                    break;
                }
                if (Number(tiff.substr(entry), big, 2) == ORIENTATION_TAG) {
                    const std::uint32_t value = Number(tiff.substr(entry + 8), big, 2);
                    return value >= 1 && value <= 8 ? static_cast<int>(value) : 1;
                }
            }
            return 1;
        }
        at += 2 + length;
    }
    return 1;
}

/// Mirrored or flipped first, then turned a quarter clockwise, as the orientation asks.
QImage Turned(QImage image, int orientation) {
    if (orientation == 8) {
        return image.transformed(QTransform().rotate(270));
    }
    const bool mirror = orientation == 2 || orientation == 3 || orientation == 5;
    const bool flip = orientation == 3 || orientation == 4 || orientation == 7;
    if (mirror || flip) {
        image = image.mirrored(mirror, flip);
    }
    return orientation >= 5 && orientation <= 7 ? image.transformed(QTransform().rotate(90)) : image;
}

}  // namespace

std::optional<Header> ReadJpegHeader(std::string_view encoded, int maxSide) {
    Decoder decoder(encoded, nullptr);
    if (!ReadHead(decoder, maxSide)) {
        return std::nullopt;
    }
    const jpeg_decompress_struct& info = decoder.info;
    Header header{.size = QSize(static_cast<int>(std::min<JDIMENSION>(info.image_width, INT32_MAX)),
                                static_cast<int>(std::min<JDIMENSION>(info.image_height, INT32_MAX)))};
    if (!Pictures::IsDecodable(info.image_width, info.image_height)) {
        header.refusal = "more than the most pixels that are read";
        return header;
    }
    header.bytes = BytesOf(info) + Shrinker::BytesFor(header.size, TargetSize(header.size, maxSide));
    header.work = ScanWork(encoded, info, MostWork());
    if (header.work > MostWork()) {
        header.refusal = "more work than a decode may take, for the blocks of its scans and its restarts";
    } else if (header.bytes > Budget()) {
        header.refusal = "more memory than the decoders may hold, for the coefficients of a file in several scans";
    }
    return header;
}

Decoded DecodeJpeg(std::string_view encoded, int maxSide, const std::atomic<bool>* stop) {
    Decoder decoder(encoded, stop);
    if (!ReadHead(decoder, maxSide)) {
        return {.refusal = decoder.failure.message};
    }
    const jpeg_decompress_struct& info = decoder.info;
    const QSize source(static_cast<int>(std::min<JDIMENSION>(info.image_width, INT32_MAX)),
                       static_cast<int>(std::min<JDIMENSION>(info.image_height, INT32_MAX)));
    if (!Pictures::IsDecodable(info.image_width, info.image_height)) {
        return {.source = source, .refusal = "more than the most pixels that are read"};
    }
    const QSize target = TargetSize(source, maxSide);
    const QSize output(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
    if (ScanWork(encoded, info, MostWork()) > MostWork()) {
        return {.source = source, .refusal = "more work than a decode may take"};
    }
    const std::int64_t work = BytesOf(info);
    const std::int64_t bytes = work + Shrinker::BytesFor(output, target);
    if (bytes > Budget()) {
        return {.source = source, .refusal = "more memory than the decoders may hold"};
    }
    const Ticket ticket(bytes, stop);
    if (!ticket.Held()) {
        return {.source = source, .refusal = "stopped"};
    }
    // libjpeg refuses to keep more coefficients than were counted rather than take them.
    decoder.info.mem->max_memory_to_use = static_cast<long>(work);
    Shrinker shrinker(output, target);
    if (!ReadRows(decoder, shrinker)) {
        return {.source = source, .refusal = decoder.failure.message};
    }
    return {.image = Turned(shrinker.Result(), Orientation(encoded)), .source = source};
}

}  // namespace PictureDecoder
