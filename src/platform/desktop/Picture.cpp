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

#include "platform/Resources.h"
#include "platform/desktop/PictureDecoder.h"

namespace {

/// Of a file no larger, the frame may hash the content to find what a decoder said of the same content in other
/// bytes: a fraction of a millisecond.
constexpr std::size_t HASHED_ON_THE_FRAME_MAX = std::size_t{1} << 20;

/// At most crest size, as the picture will be drawn. `source` is the size of the image in the file.
QImage Decode(std::string_view encoded, const std::atomic<bool>* stop, QSize& source) {
    PictureDecoder::Decoded decoded = PictureDecoder::Decode(encoded, Pictures::CREST_SIDE, stop);
    source = decoded.source;
    return std::move(decoded.image);
}

/// A digest of an image's size in its file and of its pixels at crest size: equal ones mean images of one size that
/// look the same wherever the game draws them.
using Digest = QByteArray;

/// The digest of an image file; nothing when it does not decode. Each file is decoded once, and safely on any thread:
/// the decoding, which may take a while, is done outside the lock.
std::optional<Digest> Fingerprint(std::string_view encoded, const std::atomic<bool>* stop = nullptr) {
    // Never destroyed: a thread beside the frames may still ask while the program's statics go at its end.
    static std::mutex& lock = *new std::mutex;
    static auto& byContent = *new std::unordered_map<QByteArray, std::optional<Digest>>;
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
    return resource.empty() ? bytes.View() : Resources::Read(resource).value_or("");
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

bool Decodes(const SharedBytes& bytes, const std::atomic<bool>* stop) {
    if (bytes.empty()) {
        return false;
    }
    const bool decodes = Fingerprint(bytes.View(), stop).has_value();
    if (decodes || !stop || !stop->load()) {
        bytes.LearnDecodes(decodes);
    }
    return decodes;
}

bool MayDecode(const SharedBytes& bytes) {
    if (bytes.empty()) {
        return false;
    }
    if (const std::optional<bool> learnt = bytes.Decodes()) {
        return *learnt;
    }
    const std::string_view encoded = bytes.View();
    if (encoded.size() <= HASHED_ON_THE_FRAME_MAX) {
        if (const std::optional<bool> known = PictureDecoder::Known(encoded)) {
            return *known;
        }
    }
    return HeadersMayDecode(encoded);
}

bool HeadersMayDecode(std::string_view encoded) {
    const std::optional<PictureDecoder::Header> header = PictureDecoder::ReadHeader(encoded, CREST_SIDE);
    return header && header->refusal.empty();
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

SharedBytes Pictures::AtCrestSize(SharedBytes bytes) {
    const std::string_view encoded = bytes.View();
    const std::optional<PictureDecoder::Header> header = PictureDecoder::ReadHeader(encoded, CREST_SIDE);
    if (!header || !header->refusal.empty() || std::max(header->size.width(), header->size.height()) <= CREST_SIDE) {
        return bytes;
    }
    const QImage image = PictureDecoder::Decode(encoded, CREST_SIDE).image;
    if (image.isNull()) {
        return bytes;
    }
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    image.save(&png, "PNG");
    return SharedBytes(png.data().begin(), png.data().end());
}
