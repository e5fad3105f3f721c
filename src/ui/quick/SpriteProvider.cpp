#include "ui/quick/SpriteProvider.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <QBuffer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QThread>

#include "platform/Picture.h"
#include "platform/desktop/PictureDecoder.h"
#include "platform/desktop/QtText.h"
#include "ui/Sprites.h"
#include "ui/quick/QtColor.h"
#include "ui/quick/Style.h"
#include "ui/quick/Templates.h"

namespace {

constexpr qsizetype CACHE_BYTES = 16 << 20;
/// Above this size pictures are drawn in steps, so that resizing the window does not draw them for every pixel.
constexpr int EXACT_SIZE_LIMIT = 160;
constexpr int SIZE_STEP = 32;
constexpr QChar TINT_MARK = u'|';
/// A drawing of more pixels than this is drawn in bands at once, up to so many.
constexpr int BAND_PIXELS = 256 * 256;
constexpr int MOST_BANDS = 8;

/// How long the end of the engine waits at most for it to take the crests that were drawn, in milliseconds. Only what
/// was asked for and not yet shown is at stake.
constexpr int SETTLE_MS = 2000;
/// Crests are decoded on threads of their own, at most so many at once.
constexpr int CREST_THREADS = 2;
constexpr auto BYTES_SPRITE = "bytes/";

/// The bytes of the images that players supplied, by their sprite names: the same bytes that the clubs hold, never a
/// copy. The frame adds, the crest threads read. Bytes that nobody else holds any more are let go now and then.
struct SpriteBytes {
    std::mutex lock;
    QHash<QString, SharedBytes> byName;
    qsizetype keptAfterLettingGo = 0;
};

SpriteBytes& BytesBySprite() {
    static SpriteBytes& bytes = *new SpriteBytes;  // Read by crest threads that may outlast the statics.
    return bytes;
}

SharedBytes BytesOf(const QString& name) {
    const std::scoped_lock lock(BytesBySprite().lock);
    return BytesBySprite().byName.value(name);
}

/// So many more names than were kept at the last letting go, and the bytes of no one else's are let go.
constexpr qsizetype NAMES_BEFORE_LETTING_GO = 256;

QString PackedFile(const QString& name) {
    for (const char* folder : {":/", ":/art/"}) {
        for (const char* extension : {"", ".png", ".svg", ".jpg"}) {
            if (const QString file = folder + name + extension; QFileInfo(file).isFile()) {
                return file;
            }
        }
    }
    return {};
}

int DrawnLength(qreal pixels) {
    const int length = qCeil(pixels);
    return length <= EXACT_SIZE_LIMIT ? length : (length + SIZE_STEP - 1) / SIZE_STEP * SIZE_STEP;
}

/// The middle of a picture of that size, as much of it as the box shows.
QRect Middle(QSize picture, QSize box) {
    const QSize shown = picture.boundedTo(box);
    return {QPoint((picture.width() - shown.width()) / 2, (picture.height() - shown.height()) / 2), shown};
}

/// Draws the part of a drawing at that size. A large part is drawn in bands one above the other, each on a thread of
/// its own: a drawing of many shapes takes long, the more the larger. Strips side by side would shift the dashes of
/// some dashed lines.
QImage DrawSvg(const QByteArray& bytes, QSize scaled, QRect part) {
    const auto draw = [&bytes, scaled](QRect band) {
        QBuffer source;
        source.setData(bytes);
        source.open(QIODevice::ReadOnly);
        QImageReader reader(&source, "svg");
        reader.setScaledSize(scaled);
        reader.setScaledClipRect(band);
        return reader.read();
    };
    const int bands = std::clamp(part.width() * part.height() / BAND_PIXELS, 1,
                                 std::min(MOST_BANDS, static_cast<int>(std::thread::hardware_concurrency())));
    if (bands == 1) {
        return draw(part);
    }
    std::vector<std::pair<int, std::future<QImage>>> drawing;
    for (int band = 0; band < bands; ++band) {
        const int top = part.height() * band / bands;
        const int bottom = part.height() * (band + 1) / bands;
        drawing.emplace_back(top, std::async(std::launch::async, draw,
                                             QRect(part.left(), part.top() + top, part.width(), bottom - top)));
    }
    QImage image(part.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (auto& [top, band] : drawing) {
        painter.drawImage(0, top, band.get());
    }
    return image;
}

/// A picture that covers its box is cut to it, so that what runs over is neither drawn nor kept.
QImage Decode(QIODevice& source, QSize box, Qt::AspectRatioMode mode) {
    const bool covers = mode == Qt::KeepAspectRatioByExpanding;
    QImageReader reader(&source);
    reader.setAutoTransform(true);
    if (reader.format() == "svg") {
        const QSize scaled = reader.size().scaled(box, mode);
        source.seek(0);
        return DrawSvg(source.readAll(), scaled, covers ? Middle(scaled, box) : QRect(QPoint(), scaled));
    }
    // A player's large photo is read shrunk, as everywhere else, and not at a size that it would fail to take.
    const QSize size = reader.size();
    if (const auto [width, height] = Pictures::DecodedSize(size.width(), size.height()); QSize(width, height) != size) {
        reader.setScaledSize({width, height});
    }
    QImage image = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        return image;
    }
    const QImage scaled = image.scaled(box, mode, Qt::SmoothTransformation);
    return covers ? scaled.copy(Middle(scaled.size(), box)) : scaled;
}

/// A player's image at the size of its box: decoded shrunk to about that size, and only then fitted to it. What the
/// decoder finds is learnt for every copy of the bytes.
QImage DrawCrest(const SharedBytes& bytes, QSize box, Qt::AspectRatioMode mode) {
    const std::string_view encoded = bytes.View();
    const std::optional<PictureDecoder::Header> header = PictureDecoder::ReadHeader(encoded, Pictures::MAX_SIDE);
    if (!header || header->size.isEmpty()) {
        bytes.LearnDecodes(false);
        return {};
    }
    const QSize wanted = header->size.scaled(box, mode);
    const int side = std::clamp(std::max(wanted.width(), wanted.height()), 1, Pictures::MAX_SIDE);
    const QImage image = PictureDecoder::Decode(encoded, side).image;
    bytes.LearnDecodes(!image.isNull());
    if (image.isNull()) {
        return image;
    }
    const QImage scaled =
        image.convertToFormat(QImage::Format_ARGB32_Premultiplied).scaled(box, mode, Qt::SmoothTransformation);
    return mode == Qt::KeepAspectRatioByExpanding ? scaled.copy(Middle(scaled.size(), box)) : scaled;
}

QImage DrawGlyph(const QString& name, int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QFont font(Style::IconFontFamily());
    font.setPixelSize(side);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(image.rect(), Qt::AlignCenter, name);
    return image;
}

QImage Draw(const QString& name, QSize box, Qt::AspectRatioMode mode) {
    static const QRegularExpression glyphName("^[a-z0-9_]+$");
    if (QFile file(PackedFile(name)); !file.fileName().isEmpty()) {
        return Decode(file, box, mode);
    }
    if (glyphName.match(name).hasMatch()) {
        return DrawGlyph(name, std::min(box.width(), box.height()));
    }
    qWarning() << "There is no sprite" << name;
    return {};
}

/// What an id asks for.
struct Request {
    QString sprite;
    QSize box;
    Qt::AspectRatioMode mode;
    QStringList tints;
};

Request Read(const QString& id) {
    const QStringList parts = QString::fromUtf8(QByteArray::fromHex(id.toLatin1())).split(TINT_MARK);
    return {.sprite = parts.value(3),
            .box = QSize(parts.value(0).toInt(), parts.value(1).toInt()),
            .mode = parts.value(2) == "cover" ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio,
            .tints = parts.mid(4)};
}

/// A picture that failed to draw is drawn as nothing.
QImage OrBlank(QImage image) {
    if (image.isNull()) {
        image = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    }
    return image;
}

void Tint(QImage& image, const QColor& tint) {
    if (tint == Qt::white) {
        return;
    }
    image.convertTo(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width())) {
            pixel = qRgba(qRed(pixel) * tint.red() / 255, qGreen(pixel) * tint.green() / 255,
                          qBlue(pixel) * tint.blue() / 255, qAlpha(pixel) * tint.alpha() / 255);
        }
    }
}

}  // namespace

std::string Sprites::Of(const Picture& picture) {
    if (picture.bytes.empty()) {
        return picture.resource;
    }
    // Decoded by the crest provider, not here: the frame asks only what it knows or what the headers tell, and names
    // the bytes by their buffer rather than reading them.
    if (!Pictures::MayDecode(picture.bytes)) {
        return {};
    }
    const QString name = BYTES_SPRITE + QString::number(picture.bytes.Serial());
    SpriteBytes& table = BytesBySprite();
    const std::scoped_lock lock(table.lock);
    table.byName.insert(name, picture.bytes);
    if (table.byName.size() > table.keptAfterLettingGo + NAMES_BEFORE_LETTING_GO) {
        table.byName.removeIf([](const auto& entry) { return !entry.value().HasOtherCopies(); });
        table.keptAfterLettingGo = table.byName.size();
    }
    return name.toStdString();
}

std::string Sprites::Tinted(std::string_view sprite, Color tint) {
    return sprite.empty() ? "" : (ToQt(sprite) + TINT_MARK + ToQt(tint).name(QColor::HexArgb)).toStdString();
}

bool Sprites::IsPacked(std::string_view name) {
    return !PackedFile(ToQt(name)).isEmpty();
}

void Sprites::DrawWindowCoverAhead(std::string_view name) {
    Templates& templates = *Templates::instance;
    auto* provider = static_cast<SpriteProvider*>(templates.Engine().imageProvider(SpriteProvider::NAME));
    provider->DrawAhead(ToQt(name), templates.Ui().PixelSize(), true);
}

SpriteProvider::SpriteProvider() : QQuickImageProvider(Image), drawn(CACHE_BYTES) {}

QUrl SpriteProvider::UrlOf(const QString& sprite, const QColor& tint, QSizeF pixels, bool covers) {
    if (sprite.isEmpty() || pixels.isEmpty()) {
        return {};
    }
    const QStringList parts = {QString::number(DrawnLength(pixels.width())),
                               QString::number(DrawnLength(pixels.height())), covers ? "cover" : "fit", sprite,
                               tint.name(QColor::HexArgb)};
    const bool isCrest = sprite.startsWith(BYTES_SPRITE);
    return QString("image://%1/%2").arg(isCrest ? CrestProvider::NAME : NAME, parts.join(TINT_MARK).toUtf8().toHex());
}

QImage SpriteProvider::requestImage(const QString& id, QSize* size, const QSize& /*requestedSize*/) {
    QImage image;
    if (const QImage* cached = drawn.object(id)) {
        image = *cached;
    } else if (const auto ahead = drawing.find(id); ahead != drawing.end()) {
        image = ahead->second.get();
        drawing.erase(ahead);
        drawn.insert(id, new QImage(image), image.sizeInBytes());
    } else {
        const Request request = Read(id);
        image = OrBlank(Draw(request.sprite, request.box, request.mode));
        for (const QString& tint : request.tints) {
            Tint(image, QColor(tint));
        }
        drawn.insert(id, new QImage(image), image.sizeInBytes());
    }
    *size = image.size();
    return image;
}

void SpriteProvider::DrawAhead(const QString& sprite, QSizeF pixels, bool covers) {
    const QUrl url = UrlOf(sprite, Qt::white, pixels, covers);
    const QString id = url.path().mid(1);
    const QString file = PackedFile(sprite);
    if (url.isEmpty() || file.isEmpty() || drawn.contains(id) || drawing.contains(id)) {
        return;
    }
    const Request request = Read(id);
    // Only what is packed is read there: the other sprites come from tables that this thread changes.
    drawing.emplace(id, std::async(std::launch::async, [file, request] {
                        QFile source(file);
                        return OrBlank(Decode(source, request.box, request.mode));
                    }));
}

namespace {

/// One crest being drawn on a crest thread. The engine may delete it before the drawing ends, when its image is no
/// longer wanted: the thread then finds no response to hand the drawing to.
class CrestResponse : public QQuickImageResponse {
public:
    struct Link {
        std::mutex lock;
        CrestResponse* response = nullptr;
    };

    CrestResponse() : link(std::make_shared<Link>()) {
        link->response = this;
        ++alive;
    }
    ~CrestResponse() override {
        {
            const std::scoped_lock unlinked(link->lock);
            link->response = nullptr;
        }
        --alive;
    }

    /// Made and not yet let go by the engine.
    static inline std::atomic<int> alive = 0;

    /// On the crest thread.
    static void Finish(const std::shared_ptr<Link>& link, QImage drawn) {
        const std::scoped_lock linked(link->lock);
        if (CrestResponse* response = link->response) {
            response->image = std::move(drawn);
            emit response->finished();
        }
    }
    QQuickTextureFactory* textureFactory() const override {
        return QQuickTextureFactory::textureFactoryForImage(image);
    }

    const std::shared_ptr<Link> link;

private:
    QImage image;
};

}  // namespace

CrestProvider::CrestProvider() {
    threads.setMaxThreadCount(CREST_THREADS);
}

int CrestProvider::Unanswered() {
    return CrestResponse::alive;
}

void CrestProvider::Settle() {
    threads.waitForDone();
    // The engine takes a finished crest on a loading thread of its own and lets it go there; what it has not taken by
    // the time it goes stays in memory for good.
    QElapsedTimer waited;
    waited.start();
    while (Unanswered() > 0 && waited.elapsed() < SETTLE_MS) {
        QThread::msleep(1);
    }
}

QQuickImageResponse* CrestProvider::requestImageResponse(const QString& id, const QSize& /*requestedSize*/) {
    auto* response = new CrestResponse;
    threads.start([link = response->link, request = Read(id)] {
        QImage image = OrBlank(DrawCrest(BytesOf(request.sprite), request.box, request.mode));
        for (const QString& tint : request.tints) {
            Tint(image, QColor(tint));
        }
        CrestResponse::Finish(link, std::move(image));
    });
    return response;
}
