// A transparent picture that is painted in the units of the shapes' box, with smooth edges.
#pragma once

#include <filesystem>

#include <QImage>
#include <QPainter>

class Picture {
public:
    explicit Picture(QSize size);

    void Fill(const QPainterPath& shape, const QBrush& brush);
    void Outline(const QPainterPath& shape, const QColor& colour, double width);
    /// Lays a picture of the same size over this one, inside the shape.
    void FillWith(const QPainterPath& shape, const Picture& other);

    QImage Image() const { return image.copy(); }

private:
    QImage image;
    QPainter painter;
};

/// Writes a PNG with a palette, which takes less than half the room of one in full colour.
void WritePng(const QImage& image, const std::filesystem::path& path);
