/*
 * Draws sample pictures, encodes them with Qt or directly with libpng and libjpeg, and checks how
 * PictureDecoder and Pictures decode, limit and refuse the files. Sample makes the pixels, Written
 * and the two HandMade functions make files of them, and Difference compares a decoded image with
 * Qt's own result. PngHeader makes a bare header for sizes that would be costly to draw. The
 * memory budget and the work limit belong to PictureDecoder and outlast a test, so tests that
 * lower them put the defaults back.
 */
#include <cstdio>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <png.h>

#include "platform/Picture.h"
#include "platform/desktop/PictureDecoder.h"

namespace {

/// A picture with gradients in every channel and, for PNGs, opacity that changes across it.
QImage Sample(int width, int height, bool withAlpha) {
    // The bytes lie as red, green, blue and opacity on every machine; the hand-made writers index
    // them in that order.
    QImage image(width, height, QImage::Format_RGBA8888);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Opacity falls from 255 at the left edge to 56 at the right for a width of 400, so no
            // pixel is fully clear.
            const int alpha = withAlpha ? 255 - 200 * x / width : 255;
            // Blue runs from 60 to 187 and drops back where x + y reaches a multiple of 256, which
            // puts sharp diagonal edges among the smooth gradients.
            image.setPixelColor(x, y, QColor(255 * x / width, 255 * y / height, (x + y) % 256 / 2 + 60, alpha));
        }
    }
    return image;
}

std::string Written(const QImage& image, const char* format, bool progressive = false) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The writer needs a device that is open for writing.
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    writer.setQuality(95);
    // An ASSERT cannot stand here, because it returns without a value.
    EXPECT_TRUE(writer.write(image));
    return bytes.toStdString();
}

void Append(png_structp png, png_bytep data, png_size_t length) {
    // libpng hands over the file piece by piece; the pointer is the string given to
    // png_set_write_fn.
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

/// A PNG written with libpng in layouts that Qt's writer does not make.
enum class PngLayout { Interlaced, PaletteWithTransparency, GreyAlpha16 };

// Takes an image in the RGBA layout that Sample makes, since it steps through the rows four bytes
// at a time.
std::string HandMadePng(const QImage& image, PngLayout layout) {
    std::string file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &file, Append, nullptr);
    const int type = layout == PngLayout::PaletteWithTransparency ? PNG_COLOR_TYPE_PALETTE
                     : layout == PngLayout::GreyAlpha16           ? PNG_COLOR_TYPE_GRAY_ALPHA
                                                                  : PNG_COLOR_TYPE_RGBA;
    png_set_IHDR(png, info, image.width(), image.height(), layout == PngLayout::GreyAlpha16 ? 16 : 8, type,
                 layout == PngLayout::Interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette(256);
    std::vector<png_byte> opacity(256);
    for (int i = 0; i < 256; ++i) {
        // Entry 100 is red 100, green 155 and blue 50.
        palette[i] = {static_cast<png_byte>(i), static_cast<png_byte>(255 - i), static_cast<png_byte>(i / 2)};
        // Entries 0 to 63 rise from clear to 252 in steps of 4, and the rest are opaque.
        opacity[i] = static_cast<png_byte>(i < 64 ? i * 4 : 255);
    }
    if (type == PNG_COLOR_TYPE_PALETTE) {
        // Palette and opacity must be set before png_write_info, which writes their chunks ahead
        // of the pixels.
        png_set_PLTE(png, info, palette.data(), 256);
        png_set_tRNS(png, info, opacity.data(), 256, nullptr);
    }
    png_write_info(png, info);
    // Seven passes for Adam7 and one for the other layouts. Each pass is given all the full rows,
    // and libpng picks out the pixels it needs.
    const int passes = png_set_interlace_handling(png);
    // Eight bytes a pixel is more than any layout here fills: the palette takes one, the others
    // four.
    std::vector<png_byte> row(image.width() * 8);
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < image.height(); ++y) {
            const uchar* in = image.constScanLine(y);
            for (int x = 0; x < image.width(); ++x, in += 4) {
                if (type == PNG_COLOR_TYPE_PALETTE) {
                    // The red value serves as the palette index. The colours then differ from the
                    // image's, which does no harm, as the result is compared with Qt's reading of
                    // the same file.
                    row[x] = in[0];
                } else if (type == PNG_COLOR_TYPE_GRAY_ALPHA) {
                    // 16 bits big-endian: grey from the green channel, then the opacity.
                    row[x * 4] = row[x * 4 + 1] = in[1];
                    // The same byte twice widens 8 bits to 16 evenly: 200 becomes 0xC8C8 and 255
                    // becomes 0xFFFF.
                    row[x * 4 + 2] = row[x * 4 + 3] = in[3];
                } else {
                    std::copy(in, in + 4, &row[x * 4]);
                }
            }
            png_write_row(png, row.data());
        }
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return file;
}

/// A JPEG written with libjpeg: CMYK, in a scan for each component, as no camera but some programs write, or with a
/// restart of its coding after every unit.
enum class JpegLayout { Cmyk, ScanForEachComponent, RestartEveryUnit };

// Like the PNG writer, reads rows of four bytes a pixel; opacity is dropped, as JPEG has none.
std::string HandMadeJpeg(const QImage& image, JpegLayout layout) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    // Starting from null lets libjpeg allocate and grow the buffer, which this function then has
    // to free.
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = image.width();
    info.image_height = image.height();
    const bool cmyk = layout == JpegLayout::Cmyk;
    info.input_components = cmyk ? 4 : 3;
    info.in_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    // The defaults depend on the colour space set above and clear the restart interval and the
    // scan list, so those two are set after this call.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    // An interval of 1 restarts the coding after each unit; 0 means no restarts.
    info.restart_interval = layout == JpegLayout::RestartEveryUnit ? 1 : 0;
    std::vector<jpeg_scan_info> scans(3);
    if (layout == JpegLayout::ScanForEachComponent) {
        for (int c = 0; c < 3; ++c) {
            // Coefficients 0 to 63 at full precision make each scan complete for its component, so
            // the file is sequential and not progressive.
            scans[c] = {.comps_in_scan = 1, .component_index = {c}, .Ss = 0, .Se = 63, .Ah = 0, .Al = 0};
        }
        // The compressor keeps this pointer, so the vector must live until the compression is
        // finished.
        info.scan_info = scans.data();
        info.num_scans = 3;
    }
    jpeg_start_compress(&info, TRUE);
    // Four bytes a pixel suits CMYK and leaves room to spare for RGB.
    std::vector<JSAMPLE> row(image.width() * 4);
    // jpeg_write_scanlines moves next_scanline on, which is what ends the loop.
    while (info.next_scanline < info.image_height) {
        const uchar* in = image.constScanLine(static_cast<int>(info.next_scanline));
        for (int x = 0; x < image.width(); ++x, in += 4) {
            if (cmyk) {
                // Inverted, as readers of files with four components take them.
                row[x * 4] = in[0];
                row[x * 4 + 1] = in[1];
                row[x * 4 + 2] = in[2];
                // In inverted form 255 means no black ink.
                row[x * 4 + 3] = 255;
            } else {
                std::copy(in, in + 3, &row[x * 3]);
            }
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    // The memory destination sets the final pointer and size here, so neither can be read earlier.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Copied before the buffer is freed.
    std::string file(reinterpret_cast<const char*>(out), size);
    std::free(out);
    return file;
}

/// How far apart two images of one size are: the mean and the largest difference of a channel, opacity applied.
std::pair<double, int> Difference(const QImage& a, const QImage& b) {
    // With opacity applied, colour counts as far as it shows: a channel of 200 at opacity 51
    // weighs 40.
    const QImage x = a.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    double sum = 0;
    int most = 0;
    for (int row = 0; row < x.height(); ++row) {
        // Runs over bytes and not pixels, so opacity is compared as a fourth channel.
        for (int i = 0; i < x.width() * 4; ++i) {
            const int d = std::abs(x.constScanLine(row)[i] - y.constScanLine(row)[i]);
            sum += d;
            most = std::max(most, d);
        }
    }
    return {sum / (4.0 * x.width() * x.height()), most};
}

TEST(PictureDecoder, DrawsEveryLayoutAtCrestSizeAsQtDrawsItShrunk) {
    const QImage opaque = Sample(400, 300, false);
    const QImage clear = Sample(400, 300, true);
    QImage grey16 = opaque.convertToFormat(QImage::Format_Grayscale16);
    const struct {
        const char* layout;
        std::string file;
        double mean;  ///< The largest mean difference of a channel that passes.
    } cases[] = {
        {"PNG with opacity", Written(clear, "png"), 1.0},
        {"16-bit grey PNG", Written(grey16, "png"), 1.0},
        {"interlaced PNG", HandMadePng(clear, PngLayout::Interlaced), 1.0},
        {"palette PNG with tRNS", HandMadePng(clear, PngLayout::PaletteWithTransparency), 1.0},
        {"16-bit grey PNG with opacity", HandMadePng(clear, PngLayout::GreyAlpha16), 1.0},
        {"baseline JPEG", Written(opaque, "jpeg"), 3.0},
        {"grey JPEG", Written(opaque.convertToFormat(QImage::Format_Grayscale8), "jpeg"), 3.0},
        {"progressive JPEG", Written(opaque, "jpeg", true), 3.0},
        {"baseline JPEG in a scan for each component", HandMadeJpeg(opaque, JpegLayout::ScanForEachComponent), 3.0},
        {"CMYK JPEG", HandMadeJpeg(opaque, JpegLayout::Cmyk), 3.0},
    };
    // The JPEG cases allow a larger mean because JPEG decoders may round and enlarge the colour
    // channels differently, whereas a PNG gives exact pixels.
    for (const auto& [layout, file, mean] : cases) {
        const PictureDecoder::Decoded decoded = PictureDecoder::Decode(file, Pictures::CREST_SIDE);
        ASSERT_FALSE(decoded.image.isNull()) << layout << ": " << decoded.refusal;
        // The source size is the file's own, before shrinking.
        EXPECT_EQ(decoded.source, QSize(400, 300)) << layout;
        // The longer side shrinks to 256, and the other keeps the proportion: 300 * 256 / 400 =
        // 192.
        ASSERT_EQ(decoded.image.size(), QSize(256, 192)) << layout;
        // Opacity is applied before scaling, so that nearly clear pixels do not tint their
        // neighbours.
        const QImage qt = QImage::fromData(QByteArray::fromStdString(file))
                              .convertToFormat(QImage::Format_RGBA8888_Premultiplied)
                              .scaled(256, 192, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const auto [meanDifference, most] = Difference(decoded.image, qt);
        EXPECT_LE(meanDifference, mean) << layout;
        // Limits the worst single channel, which a mean over 196,608 values would hide.
        EXPECT_LE(most, 48) << layout;
        EXPECT_TRUE(Pictures::Decodes({file.begin(), file.end()})) << layout;
    }
}

TEST(PictureDecoder, RefusesDamagedFilesAndShowsATruncatedPhotoAsFarAsItGoes) {
    const std::string png = Written(Sample(300, 200, true), "png");
    const std::string jpeg = Written(Sample(300, 200, false), "jpeg");
    std::string damaged = png;
    // Starts past the signature and the header chunk, which end at byte 33, so the damage falls on
    // what follows them.
    for (std::size_t i = 100; i < damaged.size(); i += 7) {
        damaged[i] = static_cast<char>(damaged[i] ^ 0x5A);
    }
    // Twenty bytes of a PNG end after the width, in the middle of its header.
    for (const std::string& bad :
         {png.substr(0, png.size() / 2), damaged, png.substr(0, 20), std::string("GIF89a"), jpeg.substr(0, 40)}) {
        const PictureDecoder::Decoded decoded = PictureDecoder::Decode(bad, Pictures::CREST_SIDE);
        EXPECT_TRUE(decoded.image.isNull());
        EXPECT_FALSE(decoded.refusal.empty());
        EXPECT_FALSE(Pictures::Decodes({bad.begin(), bad.end()}));
        // Has to come after Decodes, whose outcome it repeats.
        EXPECT_FALSE(Pictures::MayDecode({bad.begin(), bad.end()})) << "once decoded, the answer is remembered";
    }
    // Half a JPEG still gives an image, while half a PNG is refused above.
    EXPECT_FALSE(PictureDecoder::Decode(jpeg.substr(0, jpeg.size() / 2), Pictures::CREST_SIDE).image.isNull());
}

/// A JPEG whose head is read to learn its size, even on the frame: what it makes the decoder read one by one before
/// its image is bounded, whatever the file's size, and a file beyond that is refused from that part alone.
TEST(PictureDecoder, ReadsAFewKilobytesOfAJpegsHeadOneByOneAndNoMore) {
    const std::string jpeg = Written(Sample(64, 64, false), "jpeg");
    // Puts the segments straight after the two-byte start marker, ahead of everything else in the
    // head.
    const auto withBefore = [&jpeg](const std::string& segment, int times) {
        std::string file = jpeg.substr(0, 2);
        for (int i = 0; i < times; ++i) {
            file += segment;
        }
        return file + jpeg.substr(2);
    };
    // The length 0x43 is 67: two bytes for itself, one for the table's number and 64 values. With
    // the marker a table takes 69 bytes, so 900 make 62,100 and 1,000 make 69,000. The explicit 5
    // keeps the zero bytes of the literal.
    std::string table("\xFF\xDB\x00\x43\x00", 5);
    table.append(64, '\x01');
    std::string note("\xFF\xE1\x03\xE8", 4);  // A segment of 1,000 bytes, passed over unread.
    // The length counts its own two bytes, so 998 follow it.
    note.append(998, 'n');
    const struct {
        const char* shape;
        std::string file;
        bool decodes;
    } cases[] = {
        {"tables of 62 KB in all", withBefore(table, 900), true},
        {"tables of 69 KB", withBefore(table, 1000), false},
        {"990 segments passed over", withBefore(note, 990), true},
        {"1,001 such", withBefore(note, 1001), false},
        {"fill bytes of 60 KB", withBefore(std::string(60'000, '\xFF'), 1), true},
        {"fill bytes of 70 KB", withBefore(std::string(70'000, '\xFF'), 1), false},
    };
    // The 990 segments come to nearly a megabyte and still pass, as their contents are not read
    // one by one; their number is what is limited.
    for (const auto& [shape, file, decodes] : cases) {
        // The header, MayDecode and the decode itself must agree on each file.
        EXPECT_EQ(PictureDecoder::ReadHeader(file, Pictures::CREST_SIDE).has_value(), decodes) << shape;
        EXPECT_EQ(Pictures::MayDecode(SharedBytes(file.begin(), file.end())), decodes) << shape;
        const PictureDecoder::Decoded decoded = PictureDecoder::Decode(file, Pictures::CREST_SIDE);
        // A null image becomes an empty size, so one comparison covers both outcomes. The 64-pixel
        // picture is not enlarged to the crest's side.
        EXPECT_EQ(decoded.image.isNull() ? QSize() : decoded.image.size(), decodes ? QSize(64, 64) : QSize())
            << shape << ": " << decoded.refusal;
    }
}

/// A decode's work is reckoned from the headers: the blocks of every scan and every restart, whether or not the file
/// marks it, and a PNG's pixels by their bits. A file past the bound is refused before it takes any time.
TEST(PictureDecoder, RefusesAtItsHeadersAFileThatTakesMoreWorkThanADecodeMay) {
    const QImage opaque = Sample(64, 64, false);
    const std::string baseline = Written(opaque, "jpeg");
    const std::string progressive = Written(opaque, "jpeg", true);
    const std::string restarts = HandMadeJpeg(opaque, JpegLayout::RestartEveryUnit);
    std::string unmarked;  // The same with its restart markers left out.
    for (std::size_t i = 0; i < restarts.size(); ++i) {
        // Made unsigned so that the comparison with the marker range works where char is signed;
        // the last byte has no successor and gets 0.
        const auto next = i + 1 < restarts.size() ? static_cast<unsigned char>(restarts[i + 1]) : 0;
        // Coded data follows its own 0xFF bytes with a zero, so pixels are not mistaken for
        // markers.
        if (restarts[i] == '\xFF' && next >= JPEG_RST0 && next <= JPEG_RST0 + 7) {
            // Together with the loop's own step this leaves out both bytes of the marker.
            ++i;
        } else {
            unmarked += restarts[i];
        }
    }
    // Its last scan over again, up to one more scan than a decode takes.
    const std::size_t lastScan = progressive.rfind("\xFF\xDA");
    std::string manyScans = progressive.substr(0, lastScan);
    // The two bytes left off are the end marker, which must come once, after all the copies.
    const std::string scan = progressive.substr(lastScan, progressive.size() - 2 - lastScan);
    int scans = 0;
    for (std::size_t at = 0; (at = manyScans.find("\xFF\xDA", at)) != std::string::npos; ++at) {
        ++scans;
    }
    // Counts on from the scans already there and stops at 1,001: with 9 before the last one, 992
    // copies are added.
    for (; scans <= 1000; ++scans) {
        manyScans += scan;
    }
    manyScans += "\xFF\xD9";
    const std::string palette = HandMadePng(opaque, PngLayout::PaletteWithTransparency);
    const std::string deep = HandMadePng(opaque, PngLayout::GreyAlpha16);

    // Reads the value without a check, so it is meant for files whose header is known to be
    // readable.
    const auto work = [](const std::string& file) { return PictureDecoder::ReadHeader(file, 256)->work; };
    EXPECT_GT(work(progressive), 4 * work(baseline));
    EXPECT_GT(work(restarts), work(baseline));
    // The restarts are reckoned from the interval in the header, so leaving out the markers does
    // not make the file look cheaper.
    EXPECT_EQ(work(unmarked), work(restarts));
    // 32 bits a pixel against 8: 16,384 bytes of pixels against 4,096 at this size.
    EXPECT_GT(work(deep), work(palette));
    // The header is read, but carries a reason for refusal; one that cannot be read gives no value
    // at all.
    EXPECT_FALSE(PictureDecoder::ReadHeader(manyScans, 256)->refusal.empty()) << "past the most scans";
    EXPECT_TRUE(PictureDecoder::Decode(manyScans, 256).image.isNull());

    const struct {
        const char* shape;
        // References to the strings above, which must outlive the table.
        const std::string& cheap;
        const std::string& dear;
    } cases[] = {
        {"progressive JPEG", baseline, progressive},
        {"JPEG restarted after every unit without markers", baseline, unmarked},
        {"PNG of 16-bit grey and opacity", palette, deep},
    };
    for (const auto& [shape, cheap, dear] : cases) {
        // The limit is exactly what the cheap file takes, so reaching it must pass and going over
        // it must not.
        PictureDecoder::SetMostWork(work(cheap));
        EXPECT_FALSE(PictureDecoder::Decode(cheap, 256).image.isNull()) << shape;
        EXPECT_NE(PictureDecoder::ReadHeader(dear, 256)->refusal.find("work"), std::string::npos) << shape;
        EXPECT_FALSE(Pictures::HeadersMayDecode(dear)) << shape;
        const PictureDecoder::Decoded decoded = PictureDecoder::Decode(dear, 256);
        EXPECT_TRUE(decoded.image.isNull()) << shape;
        EXPECT_NE(decoded.refusal.find("work"), std::string::npos) << shape;
    }
    // The limit is shared by all decodes, so the default is put back for whatever runs next.
    PictureDecoder::SetMostWork(PictureDecoder::MOST_WORK);
    // Under the default limit the file without markers does decode, so its refusal above was due
    // to the work alone.
    EXPECT_FALSE(PictureDecoder::Decode(unmarked, 256).image.isNull());
}

/// The header of a PNG of that size, and no more of the file.
std::string PngHeader(std::uint32_t width, std::uint32_t height) {
    // The explicit 16 keeps the zero bytes: eight of signature, four of chunk length, 13, and the
    // four letters.
    std::string file("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16);
    for (const std::uint32_t side : {width, height}) {
        // Highest byte first: 1,000,000 becomes 00 0F 42 40.
        for (int shift = 24; shift >= 0; shift -= 8) {
            file += static_cast<char>(side >> shift & 0xFF);
        }
    }
    // A depth of 16 bits and colour type 0, grey, then zeros for compression, filter, interlace
    // and the four bytes where the checksum goes.
    return file + std::string("\x10\x00\x00\x00\x00\0\0\0\0", 9);
}

/// What libpng refuses once under way is refused from the header, before the decode takes its bytes.
TEST(PictureDecoder, RefusesAtItsHeaderAPngThatLibpngWouldRefuse) {
    // Works on its own copy. Offsets 24 to 28 are the depth, colour type, compression, filter and
    // interlace.
    const auto with = [](std::string file, std::size_t at, char value) {
        file[at] = value;
        return file;
    };
    const struct {
        const char* shape;
        std::string file;
        // Whether the header is accepted; the decode fails in every case, as no pixels follow.
        bool read;
    } cases[] = {
        {"a side of 1,000,000 pixels", PngHeader(1'000'000, 16), true},
        {"a width of 1,000,001", PngHeader(1'000'001, 16), false},
        {"a height of 1,000,001", PngHeader(16, 1'000'001), false},
        {"a depth of 3 bits", with(PngHeader(64, 64), 24, 3), false},
        {"16 bits of a palette", with(with(PngHeader(64, 64), 24, 16), 25, 3), false},
        {"colour type 5", with(PngHeader(64, 64), 25, 5), false},
        {"compression 1", with(PngHeader(64, 64), 26, 1), false},
        {"filter method 1", with(PngHeader(64, 64), 27, 1), false},
        {"interlace 2", with(PngHeader(64, 64), 28, 2), false},
    };
    for (const auto& [shape, file, read] : cases) {
        // Set again for each case, because the check for 0 below needs the tally of bytes in
        // flight to start afresh.
        PictureDecoder::SetBudget(PictureDecoder::BYTES_IN_FLIGHT);
        EXPECT_EQ(PictureDecoder::ReadHeader(file, 256).has_value(), read) << shape;
        EXPECT_TRUE(PictureDecoder::Decode(file, 256).image.isNull()) << shape;
        if (!read) {
            // A file refused at its header must not have claimed memory.
            EXPECT_EQ(PictureDecoder::MostBytesInFlight(), 0) << shape;
        }
    }
}

TEST(PictureDecoder, HoldsWhatItCountsAndNoMoreThanItsBudgetAcrossThreads) {
    // A PNG takes its crest and a few rows, however many rows there are: 72 bytes more for each pixel of its sides.
    const auto bytes = [](std::uint32_t side) { return PictureDecoder::ReadHeader(PngHeader(side, side), 256)->bytes; };
    // 4 MB would not hold 49 million pixels even at one byte each, so the image cannot be held
    // whole.
    EXPECT_LT(bytes(7000), 4 << 20);
    // The allowance grows with the side, 432,000 bytes for 6,000 more pixels, though the area
    // grows by 48 million.
    EXPECT_LE(bytes(7000) - bytes(1000), 6000 * 72);
    // 64 megapixels, whereas the 7,000-pixel square above has 49 and stays under the limit.
    EXPECT_FALSE(PictureDecoder::ReadHeader(PngHeader(8000, 8000), 256)->refusal.empty()) << "past 50 megapixels";

    // A JPEG in scans keeps all its coefficients: 2 bytes each, a byte and a half of them a pixel at 4:2:0.
    const std::string scans = Written(Sample(1200, 1200, false), "jpeg", true);
    const std::string large = Written(Sample(2400, 2400, false), "jpeg", true);
    const std::string grey = Written(Sample(1600, 1600, false).convertToFormat(QImage::Format_Grayscale16), "png");
    const std::int64_t coefficients = PictureDecoder::ReadHeader(scans, 256)->bytes;
    EXPECT_GT(coefficients, 1200 * 1200 * 3);
    // Besides the 4,320,000 bytes of coefficients, up to 3 MB may go on rows and the crest.
    EXPECT_LT(coefficients, 1200 * 1200 * 3 + (3 << 20));

    // 12,582,912 bytes: room for two of the 1,200-pixel JPEGs but not three, and too little for
    // the large one, whose coefficients alone take 17,280,000.
    constexpr std::int64_t BUDGET = 12 << 20;
    PictureDecoder::SetBudget(BUDGET);
    EXPECT_NE(PictureDecoder::ReadHeader(large, 256)->refusal.find("memory"), std::string::npos);
    EXPECT_TRUE(PictureDecoder::Decode(large, 256).image.isNull());
    std::vector<std::future<bool>> threads;
    for (int i = 0; i < 8; ++i) {
        // The async policy gives each decode its own thread; without it the work could wait and
        // run inside get. The index is copied because the loop changes it.
        threads.push_back(std::async(std::launch::async, [&, i] {
            return !PictureDecoder::Decode(i % 2 ? scans : grey, Pictures::CREST_SIDE).image.isNull();
        }));
    }
    for (std::future<bool>& decoded : threads) {
        EXPECT_TRUE(decoded.get()) << "each waits its turn and none fails";
    }
    // More than one such JPEG takes by itself, so decodes did overlap.
    EXPECT_GT(PictureDecoder::MostBytesInFlight(), coefficients);
    EXPECT_LE(PictureDecoder::MostBytesInFlight(), BUDGET);
    // Puts the default budget back for later tests, once all the threads are done.
    PictureDecoder::SetBudget(PictureDecoder::BYTES_IN_FLIGHT);
}

}  // namespace
