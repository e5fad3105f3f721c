#pragma once

#include <future>
#include <map>

#include <QCache>
#include <QQuickAsyncImageProvider>
#include <QQuickImageProvider>
#include <QThreadPool>
#include <QUrl>

/// Draws the sprites of ui/Sprites.h for the templates, each at the size in pixels at which it is shown.
class SpriteProvider : public QQuickImageProvider {
public:
    static constexpr auto NAME = "sprite";

    SpriteProvider();

    /// With `covers` the picture fills the size and runs over; otherwise it fits inside.
    static QUrl UrlOf(const QString& sprite, const QColor& tint, QSizeF pixels, bool covers);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    /// Starts drawing a packed picture on another thread. Its request then waits for that drawing, which has had a
    /// head start, instead of drawing it anew.
    void DrawAhead(const QString& sprite, QSizeF pixels, bool covers);

private:
    QCache<QString, QImage> drawn;
    std::map<QString, std::future<QImage>> drawing;  ///< By id, the pictures that are being drawn ahead.
};

/// Draws the sprites made from the bytes of a player's image (Sprites::Of) beside the frames, which never decode: the
/// template shows nothing there until the picture is drawn.
class CrestProvider : public QQuickAsyncImageProvider {
public:
    static constexpr auto NAME = "crest";

    CrestProvider();

    /// Crests asked for that the engine has not taken yet.
    static int Unanswered();
    /// Lets the crests being drawn end, and the engine take them, before the engine goes.
    void Settle();

    QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override;

private:
    QThreadPool threads;
};
