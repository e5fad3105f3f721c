/*
 * Walks from an item up through its parents and scrolls each flickable on the way, the innermost
 * first, so that the next one measures the item where it has come to lie.
 */
#include "ui/quick/ScrollToVisible.h"

#include <QQuickItem>

namespace {

struct Axis {
    const char* position;
    const char* origin;
    const char* contentLength;
};

void Scroll(QQuickItem& area, const Axis& axis, qreal start, qreal end, qreal viewport) {
    const qreal range = area.property(axis.contentLength).toReal() - viewport;
    // In a viewport of 100, an item from 120 to 150 gives a shift of 50. One from 20 to 220 gives
    // 20, not 120, so that its start stays in sight.
    const qreal shift = start < 0 ? start : std::clamp(end - viewport, 0.0, start);
    if (range > 0 && shift != 0) {
        const qreal origin = area.property(axis.origin).toReal();
        area.setProperty(axis.position,
                         std::clamp(area.property(axis.position).toReal() + shift, origin, origin + range));
    }
}

}  // namespace

void ScrollToVisible(QQuickItem& item) {
    for (QQuickItem* area = item.parentItem(); area; area = area->parentItem()) {
        if (area->inherits("QQuickFlickable")) {
            const QRectF place = item.mapRectToItem(area, QRectF({}, item.size()));
            Scroll(*area, {"contentY", "originY", "contentHeight"}, place.top(), place.bottom(), area->height());
            Scroll(*area, {"contentX", "originX", "contentWidth"}, place.left(), place.right(), area->width());
        }
    }
}
