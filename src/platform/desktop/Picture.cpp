#include "platform/Picture.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <unordered_map>

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include "platform/Resources.h"

namespace {

std::string_view AsText(const std::vector<std::uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

QImage Decode(std::string_view encoded) {
    const bool isPng = encoded.starts_with("\x89PNG");
    if (!isPng && !encoded.starts_with("\xFF\xD8")) {
        return {};
    }
    QByteArray data = QByteArray::fromRawData(encoded.data(), std::ssize(encoded));
    QBuffer buffer(&data);
    QImageReader reader(&buffer, isPng ? "png" : "jpeg");
    const QSize size = reader.size();
    if (size.isEmpty() || !Pictures::IsDecodable(size.width(), size.height())) {
        return {};
    }
    // Read at the shrunk size, so that a large photo never takes its full size in memory.
    const auto [width, height] = Pictures::DecodedSize(size.width(), size.height());
    if (QSize(width, height) != size) {
        reader.setScaledSize({width, height});
    }
    return reader.read().convertToFormat(QImage::Format_RGBA8888);
}

/// A hash of an image's width and pixels; nothing when it does not decode. Safe on any thread: the decoding, which
/// may take a while, is done outside the lock.
std::optional<std::size_t> Fingerprint(std::string_view encoded) {
    static std::mutex lock;
    static std::unordered_map<std::size_t, std::optional<std::size_t>> byContent;
    const std::size_t content = qHashBits(encoded.data(), encoded.size());
    {
        const std::scoped_lock known(lock);
        if (const auto entry = byContent.find(content); entry != byContent.end()) {
            return entry->second;
        }
    }
    std::optional<std::size_t> pixels;
    if (const QImage image = Decode(encoded); !image.isNull()) {
        pixels = qHashBits(image.constBits(), image.sizeInBytes(), image.width());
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

bool Decodes(const std::vector<std::uint8_t>& bytes) {
    return !bytes.empty() && Fingerprint(AsText(bytes)).has_value();
}

bool HaveSamePixels(const Picture& a, const Picture& b) {
    if (!a || !b) {
        return !a && !b;
    }
    if (a.Encoded() == b.Encoded()) {
        return true;
    }
    const std::optional<std::size_t> pixels = Fingerprint(a.Encoded());
    if (!pixels || pixels != Fingerprint(b.Encoded())) {
        return false;
    }
    // Equal hashes may still hide different pixels.
    const QImage first = Decode(a.Encoded());
    const QImage second = Decode(b.Encoded());
    return first.size() == second.size() && first.format() == second.format() &&
           std::equal(first.constBits(), first.constBits() + first.sizeInBytes(), second.constBits(),
                      second.constBits() + second.sizeInBytes());
}

}  // namespace Pictures
