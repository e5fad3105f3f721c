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

constexpr std::int64_t LARGE_PIXELS = std::int64_t{Pictures::MAX_SIDE} * Pictures::MAX_SIDE;

/// A SHA-256 of an image's size and pixels: two images have the same one exactly when their pixels are the same.
using Fingerprint = QByteArray;

/// Decodes at the image's full size, so that two images with the same pixels, and only those, have the same
/// fingerprint. Nothing when the image does not decode.
std::optional<Fingerprint> FingerprintOfPixels(std::string_view encoded) {
    const bool isPng = encoded.starts_with("\x89PNG");
    if (!isPng && !encoded.starts_with("\xFF\xD8")) {
        return std::nullopt;
    }
    QByteArray data = QByteArray::fromRawData(encoded.data(), std::ssize(encoded));
    QBuffer buffer(&data);
    QImageReader reader(&buffer, isPng ? "png" : "jpeg");
    const QSize size = reader.size();
    if (size.isEmpty() || !Pictures::IsDecodable(size.width(), size.height())) {
        return std::nullopt;
    }
    // A large image takes hundreds of megabytes while it is decoded: only one such at a time, on whatever thread.
    static std::mutex largeDecoding;
    std::unique_lock<std::mutex> oneAtATime(largeDecoding, std::defer_lock);
    if (std::int64_t{size.width()} * size.height() > LARGE_PIXELS) {
        oneAtATime.lock();
    }
    const QImage image = reader.read().convertToFormat(QImage::Format_RGBA8888);
    if (image.isNull()) {
        return std::nullopt;
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const std::array<std::int32_t, 2> sides{image.width(), image.height()};
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(sides.data()), sizeof(sides)));
    for (int y = 0; y < image.height(); ++y) {
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(image.constScanLine(y)), 4LL * image.width()));
    }
    return hash.result();
}

/// Nothing when the image does not decode. Each image is decoded once, and safely on any thread: the decoding, which
/// may take a while, is done outside the lock.
std::optional<Fingerprint> FingerprintOf(std::string_view encoded) {
    static std::mutex lock;
    static std::unordered_map<QByteArray, std::optional<Fingerprint>> byContent;
    const QByteArray content =
        QCryptographicHash::hash(QByteArrayView(encoded.data(), std::ssize(encoded)), QCryptographicHash::Sha256);
    {
        const std::scoped_lock known(lock);
        if (const auto entry = byContent.find(content); entry != byContent.end()) {
            return entry->second;
        }
    }
    const std::optional<Fingerprint> pixels = FingerprintOfPixels(encoded);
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

bool Decodes(const std::vector<std::uint8_t>& bytes) {
    return !bytes.empty() && FingerprintOf(AsText(bytes)).has_value();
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
    const std::optional<Fingerprint> pixels = FingerprintOf(a);
    return pixels && pixels == FingerprintOf(b);
}

std::string PixelsFingerprint(std::string_view encoded) {
    return FingerprintOf(encoded).value_or(QByteArray()).toStdString();
}

}  // namespace Pictures
