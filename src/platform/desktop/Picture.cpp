#include "platform/Picture.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <mutex>
#include <optional>
#include <unordered_map>

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QImageReader>

#include "platform/Resources.h"

namespace {

std::string_view AsText(const std::vector<std::uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// A JPEG in several scans of more pixels than this would take hundreds of megabytes while it is decoded.
constexpr std::int64_t LARGE_PIXELS = std::int64_t{Pictures::MAX_SIDE} * Pictures::MAX_SIDE;

/// Whether a JPEG file holds its image in several scans, which its decoder must keep whole while it reads, however
/// small the image is read. Looks through the segments up to the first frame header.
bool IsProgressiveJpeg(std::string_view encoded) {
    std::size_t at = 2;
    while (at + 4 <= encoded.size() && static_cast<unsigned char>(encoded[at]) == 0xFF) {
        const auto marker = static_cast<unsigned char>(encoded[at + 1]);
        const bool isFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (isFrame) {
            return marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
        }
        const std::size_t length = static_cast<std::size_t>(static_cast<unsigned char>(encoded[at + 2])) << 8 |
                                   static_cast<unsigned char>(encoded[at + 3]);
        at += 2 + length;
    }
    return false;
}

/// Image bytes that stop being readable once `stop` is set, so that a decoder gives up within a few reads.
class StoppableBuffer : public QBuffer {
public:
    StoppableBuffer(QByteArray* data, const std::atomic<bool>* stop) : QBuffer(data), stop(stop) {}

protected:
    qint64 readData(char* into, qint64 most) override {
        return stop && stop->load(std::memory_order_relaxed) ? -1 : QBuffer::readData(into, most);
    }

private:
    const std::atomic<bool>* stop;
};

/// At most crest size, as the picture will be drawn. `source` is the size of the image in the file.
QImage Decode(std::string_view encoded, const std::atomic<bool>* stop, QSize& source) {
    const bool isPng = encoded.starts_with("\x89PNG");
    if (!isPng && !encoded.starts_with("\xFF\xD8")) {
        return {};
    }
    QByteArray data = QByteArray::fromRawData(encoded.data(), std::ssize(encoded));
    StoppableBuffer buffer(&data, stop);
    QImageReader reader(&buffer, isPng ? "png" : "jpeg");
    const QSize size = source = reader.size();
    if (size.isEmpty() || !Pictures::IsDecodable(size.width(), size.height())) {
        return {};
    }
    const std::int64_t pixels = std::int64_t{size.width()} * size.height();
    if (!isPng && pixels > LARGE_PIXELS && IsProgressiveJpeg(encoded)) {
        return {};  // That would take hundreds of megabytes, shrunk or not.
    }
    // Read at the shrunk size, so that a large photo never takes its full size in memory.
    const auto [width, height] = Pictures::DecodedSize(size.width(), size.height(), Pictures::CREST_SIDE);
    if (QSize(width, height) != size) {
        reader.setScaledSize({width, height});
    }
    return reader.read().convertToFormat(QImage::Format_RGBA8888);
}

/// A digest of an image's size in its file and of its pixels at crest size: equal ones mean images of one size that
/// look the same wherever the game draws them.
using Digest = QByteArray;

/// The digest of an image file; nothing when it does not decode. Each file is decoded once, and safely on any thread:
/// the decoding, which may take a while, is done outside the lock.
std::optional<Digest> Fingerprint(std::string_view encoded, const std::atomic<bool>* stop = nullptr) {
    static std::mutex lock;
    static std::unordered_map<QByteArray, std::optional<Digest>> byContent;
    const QByteArray content =
        QCryptographicHash::hash(QByteArrayView(encoded.data(), std::ssize(encoded)), QCryptographicHash::Sha256);
    {
        const std::scoped_lock known(lock);
        if (const auto entry = byContent.find(content); entry != byContent.end()) {
            return entry->second;
        }
    }
    std::optional<Digest> pixels;
    QSize source;
    if (const QImage image = Decode(encoded, stop, source); !image.isNull()) {
        QCryptographicHash digest(QCryptographicHash::Sha256);
        const std::array<std::int32_t, 2> size{source.width(), source.height()};
        digest.addData(QByteArrayView(reinterpret_cast<const char*>(size.data()), sizeof(size)));
        for (int y = 0; y < image.height(); ++y) {
            digest.addData(QByteArrayView(reinterpret_cast<const char*>(image.constScanLine(y)), 4LL * image.width()));
        }
        pixels = digest.result();
    } else if (stop && stop->load()) {
        return pixels;
    }
    const std::scoped_lock learnt(lock);
    byContent.try_emplace(content, pixels);
    return pixels;
}

}  // namespace

std::string_view Picture::Encoded() const {
    return resource.empty() ? AsText(bytes) : Resources::Read(resource).value_or("");
}

namespace Pictures {

bool IsDecodable(std::int64_t width, std::int64_t height) {
    return width > 0 && height > 0 && width * height <= MAX_SOURCE_PIXELS;
}

std::pair<int, int> DecodedSize(int width, int height, int maxSide) {
    if (width <= maxSide && height <= maxSide) {
        return {width, height};
    }
    const QSize shrunk = QSize(width, height).scaled(maxSide, maxSide, Qt::KeepAspectRatio).expandedTo({1, 1});
    return {shrunk.width(), shrunk.height()};
}

bool Decodes(const std::vector<std::uint8_t>& bytes, const std::atomic<bool>* stop) {
    return !bytes.empty() && Fingerprint(AsText(bytes), stop).has_value();
}

bool HaveSamePixels(const Picture& a, const Picture& b) {
    if (!a || !b) {
        return !a && !b;
    }
    return HaveSamePixels(a.Encoded(), b.Encoded());
}

bool HaveSamePixels(std::string_view a, std::string_view b) {
    if (a.empty() || b.empty() || a == b) {
        return a == b;
    }
    const std::optional<Digest> pixels = Fingerprint(a);
    return pixels && pixels == Fingerprint(b);
}

std::string PixelsFingerprint(std::string_view encoded) {
    return Fingerprint(encoded).value_or(QByteArray()).toStdString();
}

}  // namespace Pictures

std::vector<std::uint8_t> Pictures::AtCrestSize(std::vector<std::uint8_t> bytes) {
    const std::string_view encoded = AsText(bytes);
    QByteArray data = QByteArray::fromRawData(encoded.data(), std::ssize(encoded));
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (size.isEmpty() || std::max(size.width(), size.height()) <= CREST_SIDE ||
        !IsDecodable(size.width(), size.height())) {
        return bytes;
    }
    const auto [width, height] = DecodedSize(size.width(), size.height(), CREST_SIDE);
    reader.setScaledSize({width, height});  // Read shrunk, so that a large photo never takes its full size in memory.
    const QImage image = reader.read();
    if (image.isNull()) {
        return bytes;
    }
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    image.save(&png, "PNG");
    return {png.data().begin(), png.data().end()};
}
