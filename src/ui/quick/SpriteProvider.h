#pragma once

#include <QCache>
#include <QQuickImageProvider>
#include <QUrl>

/// Draws the sprites of ui/Sprites.h for the templates, each at the size in pixels at which it is shown.
class SpriteProvider : public QQuickImageProvider {
public:
    static constexpr auto NAME = "sprite";

    SpriteProvider();

    /// With `covers` the picture fills the size and runs over; otherwise it fits inside.
    static QUrl UrlOf(const QString& sprite, const QColor& tint, QSizeF pixels, bool covers);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    QCache<QString, QImage> drawn;
};
