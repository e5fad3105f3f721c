/*
 * Two Qt Quick items that place their children by layout arithmetic that knows nothing of Qt.
 * Changes to children, settings or size only call polish(), and Qt then runs updatePolish() once
 * before the next frame, however many changes came. There the visible children become plain layout
 * data, the arithmetic runs, and positions and sizes are written back. Children and results are
 * matched by index, so their order must stay the same throughout.
 */
#include "ui/quick/LayoutItems.h"

#include <QQuickWindow>

#include "ui/layout/AdaptiveLayout.h"

namespace {

/// The children a layout places: the visible ones, without the repeaters that make some of them.
std::vector<QQuickItem*> Placed(const QQuickItem& layout) {
    std::vector<QQuickItem*> children;
    for (QQuickItem* child : layout.childItems()) {
        if (child->isVisible() && !child->inherits("QQuickRepeater")) {
            children.push_back(child);
        }
    }
    return children;
}

/// Asks the layout to place its children again whenever one of them comes, goes, shows, hides or would be wider.
void FollowChild(QQuickItem& layout, QQuickItem& child) {
    // The implicit width is followed, not the width, since the layout sets the width itself and
    // would otherwise wake itself up.
    QObject::connect(&child, &QQuickItem::visibleChanged, &layout, &QQuickItem::polish);
    QObject::connect(&child, &QQuickItem::implicitWidthChanged, &layout, &QQuickItem::polish);
}

}  // namespace

AdaptiveRowItem::AdaptiveRowItem(QQuickItem* parent) : QQuickItem(parent) {
    connect(this, &AdaptiveRowItem::settingsChanged, this, &QQuickItem::polish);
}

void AdaptiveRowItem::itemChange(ItemChange change, const ItemChangeData& data) {
    if (change == ItemChildAddedChange) {
        FollowChild(*this, *data.item);
    }
    if (change == ItemChildAddedChange || change == ItemChildRemovedChange) {
        polish();
    }
    QQuickItem::itemChange(change, data);
}

void AdaptiveRowItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Only the width decides how the lines break; the height is a result of that.
    if (newGeometry.width() != oldGeometry.width()) {
        polish();
    }
}

void AdaptiveRowItem::updatePolish() {
    const std::vector<QQuickItem*> children = Placed(*this);
    AdaptiveLayoutManager layout;
    layout.objectHeight = float(objectHeight);
    layout.horizontalSpacing = float(horizontalSpacing);
    layout.verticalSpacing = float(verticalSpacing);
    layout.padding = float(padding);
    layout.adjustParentSize = adjustParentSize;
    layout.autoCalculateObjectWidths = autoCalculateObjectWidths;
    layout.minObjectWidth = float(minObjectWidth);

    // With 5 children, a `startCount` of 1 and an end object, 1 goes first, 3 in the middle and 1
    // last. A negative count is taken as 0, and when the leading ones use up all children there is
    // no end object.
    const size_t leading = std::min(children.size(), size_t(std::max(startCount, 0)));
    const bool trailing = hasEndObject && children.size() > leading;
    std::vector<LayoutObject*> objects;
    for (size_t index = 0; index < children.size(); ++index) {
        const qreal preferred = children[index]->implicitWidth();
        // A child without an implicit width counts as 100 wide.
        const LayoutObject object(preferred > 0 ? float(preferred) : 100);
        if (index < leading) {
            layout.startObjects.push_back(object);
        } else if (trailing && index == children.size() - 1) {
            layout.endObject = object;
        } else {
            layout.middleObjects.push_back(object);
        }
    }
    // Pointers are taken only now that the vectors are full, because a push_back may move their
    // elements. Start, middle, end is also the children's order, so `objects[index]` belongs to
    // `children[index]`.
    for (LayoutObject& object : layout.startObjects) {
        objects.push_back(&object);
    }
    for (LayoutObject& object : layout.middleObjects) {
        objects.push_back(&object);
    }
    if (layout.endObject) {
        objects.push_back(&*layout.endObject);
    }

    const float newHeight = layout.ArrangeObjects(float(width()), float(implicitHeight()));
    for (size_t index = 0; index < children.size(); ++index) {
        children[index]->setPosition({objects[index]->x, objects[index]->y});
        children[index]->setSize({objects[index]->placedWidth, objectHeight});
    }
    // The implicit width is what one line of wished widths needs, whatever the present width: 100,
    // 80 and 60 with a spacing of 10 make 260, and 300 with a padding of 20.
    float oneLine = 0;
    for (const LayoutObject* object : objects) {
        oneLine += object->width + (oneLine > 0 ? layout.horizontalSpacing : 0);
    }
    setImplicitWidth(oneLine + 2 * padding);
    setImplicitHeight(newHeight);
    calculatedHeight = layout.calculatedHeight;
    lineCount = int(layout.DistributeObjectsAcrossLines(float(width() - 2 * padding)).size());
    // Comes last, so that a listener reads the new height and line count.
    emit arranged();
}

GridSpan::GridSpan(QObject* child) : QObject(child) {
    // The parent is looked up at each change, as the child may have moved to another.
    connect(this, &GridSpan::spanChanged, this, [child] {
        if (auto* item = qobject_cast<QQuickItem*>(child); item && item->parentItem()) {
            item->parentItem()->polish();
        }
    });
}

FlexibleGridItem::FlexibleGridItem(QQuickItem* parent) : QQuickItem(parent) {
    connect(this, &FlexibleGridItem::canvasChanged, this, &FlexibleGridItem::FollowCanvas);
}

void FlexibleGridItem::SetPadding(qreal padding) {
    if (padding != grid.paddingLeft) {
        grid.paddingLeft = grid.paddingRight = grid.paddingTop = grid.paddingBottom = float(padding);
        emit settingsChanged();
        polish();
    }
}

void FlexibleGridItem::FollowCanvas() {
    // The old connections go first, or a former canvas would still trigger a layout.
    disconnect(canvasWidth);
    disconnect(canvasHeight);
    QQuickItem* shape = canvas ? canvas.data() : window() ? window()->contentItem() : nullptr;
    if (shape) {
        canvasWidth = connect(shape, &QQuickItem::widthChanged, this, &QQuickItem::polish);
        canvasHeight = connect(shape, &QQuickItem::heightChanged, this, &QQuickItem::polish);
    }
    polish();
}

void FlexibleGridItem::componentComplete() {
    QQuickItem::componentComplete();
    // The parent's size can matter to the cells only through this object, so without one it is not
    // followed.
    if (auto* resize = findChild<ResizeCellGroupObject*>(QString(), Qt::FindDirectChildrenOnly)) {
        connect(resize, &ResizeCellGroupObject::settingsChanged, this, &QQuickItem::polish);
        connect(this, &QQuickItem::parentChanged, this, &FlexibleGridItem::FollowParent);
        FollowParent();
    }
    polish();
}

void FlexibleGridItem::FollowParent() {
    disconnect(parentWidth);
    disconnect(parentHeight);
    if (parentItem()) {
        parentWidth = connect(parentItem(), &QQuickItem::widthChanged, this, &QQuickItem::polish);
        parentHeight = connect(parentItem(), &QQuickItem::heightChanged, this, &QQuickItem::polish);
    }
    polish();
}

void FlexibleGridItem::itemChange(ItemChange change, const ItemChangeData& data) {
    if (change == ItemChildAddedChange) {
        FollowChild(*this, *data.item);
    }
    if (change == ItemChildAddedChange || change == ItemChildRemovedChange) {
        polish();
    }
    // Without a canvas of its own the grid takes its shape from the window, which has just
    // changed.
    if (change == ItemSceneChange) {
        FollowCanvas();
    }
    QQuickItem::itemChange(change, data);
}

void FlexibleGridItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        polish();
    }
}

void FlexibleGridItem::updatePolish() {
    if (auto* resize = findChild<ResizeCellGroupObject*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QQuickItem* reference = resize->useParentRectForResize && parentItem() ? parentItem() : this;
        ResizeCellGroup cells(grid);
        cells.autoResizeHeight = resize->autoResizeHeight;
        cells.maxElementsInView = resize->maxElementsInView;
        // `cells` lives for this pass only, so the last size is kept in `resize`. On the first
        // pass the present cell size stands in, and a change is reported only if the new size
        // differs from it.
        cells.lastSize = resize->lastSize.value_or(grid.cellSize);
        const bool changed = cells.Follow(grid, {float(reference->width()), float(reference->height())});
        resize->lastSize = cells.lastSize;
        if (changed) {
            emit resize->change();
        }
    }
    // Copied after the resize step, which reports through `change()`, so that the comparison at
    // the end sees only what Arrange altered.
    const FlexibleGridLayout before = grid;
    const std::vector<QQuickItem*> children = Placed(*this);
    std::vector<FlexibleGridLayout::Child> spans;
    for (QQuickItem* child : children) {
        // `false` keeps Qt from creating a span for a child that has none; such a child takes one
        // cell.
        const auto* span = qobject_cast<GridSpan*>(qmlAttachedPropertiesObject<FlexibleGridItem>(child, false));
        spans.push_back(span ? std::optional(FlexibleGridLayoutConstraints{span->xSize, span->ySize}) : std::nullopt);
    }
    const QQuickItem* shape = canvas ? canvas.data() : window() ? window()->contentItem() : this;
    const bool wide = shape->width() >= shape->height();
    const auto places = grid.Arrange(spans, {float(width()), float(height())}, wide);
    for (size_t index = 0; index < children.size(); ++index) {
        if (const auto& place = places[index]) {
            children[index]->setPosition({place->x, place->y});
            children[index]->setSize({place->width, place->height});
        }
    }
    // With `fitY` on, the cells are cut from the item's height, so an implicit height made from
    // them would go round in a circle.
    if (!grid.fitY) {
        setImplicitHeight(grid.ContentHeight());
    }
    if (before.fitType != grid.fitType || before.rows != grid.rows || before.columns != grid.columns ||
        before.cellSize != grid.cellSize || before.fitX != grid.fitX || before.fitY != grid.fitY) {
        emit settingsChanged();
    }
}
