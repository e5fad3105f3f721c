/*
 * Finds items in the QML tree of the top view, by path, by text or by the point where a press
 * would land. Resolve walks a path step by step, taking names from a depth-first search and
 * numbers from the nearest list or repeater; PathOf goes the other way. Collect supplies the
 * searches and sweeps with items in painting order and keeps out the spare rows of lists. Looking
 * up a numbered list row has a side effect: it scrolls the list.
 */
#include "driver/Items.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>

#include "platform/desktop/QtText.h"
#include "ui/ViewStack.h"
#include "ui/quick/RowModel.h"
#include "ui/quick/ViewTemplate.h"

namespace {

constexpr int LIST_VIEW_CONTAIN = 4;

bool IsList(const QQuickItem& item) {
    return item.inherits("QQuickItemView");
}

QQuickItem* ListRow(QQuickItem& list, int index) {
    QQuickItem* row = nullptr;
    QMetaObject::invokeMethod(&list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index));
    return row;
}

/// A row that a list keeps for reuse still counts as visible to the toolkit.
bool IsSpareRow(const QQuickItem& item) {
    // A row's parent is the list's content item, so the list itself is the grandparent. The row is
    // spare when the list names another item, or none, for its index; children without an index,
    // such as a header, are never spare.
    QQuickItem* list = item.parentItem() ? item.parentItem()->parentItem() : nullptr;
    const QVariant index = list && IsList(*list) ? item.property("index") : QVariant();
    return index.isValid() && ListRow(*list, index.toInt()) != &item;
}

void Collect(QQuickItem& item, bool onlyVisible, std::vector<QQuickItem*>& found) {
    // Full transparency counts as hidden here, though the toolkit calls such an item visible.
    // Spare rows are dropped in both modes.
    if ((onlyVisible && (!item.isVisible() || item.opacity() == 0)) || IsSpareRow(item)) {
        return;
    }
    found.push_back(&item);
    QList<QQuickItem*> children = item.childItems();
    const bool holdsRows = item.parentItem() && IsList(*item.parentItem());
    // Children are painted by rising z, and the stable sort keeps their order where z is equal.
    // Rows in a list are created and reused in no fixed order, so their position decides: rows at
    // y 80, 0 and 40 come out as 0, 40, 80.
    std::ranges::stable_sort(children, {}, [holdsRows](const QQuickItem* child) {
        return holdsRows ? child->y() + child->x() : child->z();
    });
    for (QQuickItem* child : children) {
        Collect(*child, onlyVisible, found);
    }
}

QQuickItem* First(QQuickItem& root, const std::function<bool(QQuickItem&)>& matches) {
    // The first pass sees visible items only, so a visible match wins over a hidden one of the
    // same name that comes earlier. The second lets IsVisible find a hidden item and answer for
    // it.
    for (const bool onlyVisible : {true, false}) {
        std::vector<QQuickItem*> items;
        Collect(root, onlyVisible, items);
        if (const auto match = std::ranges::find_if(items, [&](auto* item) { return matches(*item); });
            match != items.end()) {
            return *match;
        }
    }
    return nullptr;
}

/// The list or repeater that lies least deep in the item.
QQuickItem* NearestRowSource(QQuickItem& parent) {
    QList<QQuickItem*> queue = {&parent};
    while (!queue.isEmpty()) {
        QQuickItem* item = queue.takeFirst();
        // Comparing with the parent skips hidden branches of a visible parent, yet still searches
        // a hidden parent, whose descendants all count as invisible.
        if (item->isVisible() == parent.isVisible()) {
            if (IsList(*item) || item->inherits("QQuickRepeater")) {
                return item;
            }
            queue += item->childItems();
        }
    }
    return nullptr;
}

// Searches from the topmost child down, as a press is delivered, and asks the item itself last. A
// point outside an item still goes on to its children, which may stick out, unless the item clips.
// A disabled item rules out its whole subtree.
QQuickItem* PressTarget(QQuickItem& item, QPointF point) {
    const bool inside = item.contains(item.mapFromScene(point));
    if (!item.isVisible() || !item.isEnabled() || (item.clip() && !inside) || IsSpareRow(item)) {
        return nullptr;
    }
    QList<QQuickItem*> children = item.childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children | std::views::reverse) {
        if (QQuickItem* target = PressTarget(*child, point)) {
            return target;
        }
    }
    return inside && Items::TakesPresses(item) ? &item : nullptr;
}

}  // namespace

QQuickItem& Items::TopRoot() {
    const ZubView* top = ViewStack::instance->Top();
    if (!top) {
        throw std::runtime_error("No view is open");
    }
    return *top->Template().Root();
}

QQuickItem* Items::Resolve(const std::string& path) {
    QQuickItem* item = &TopRoot();
    for (const QString& step : ToQt(path).split('/', Qt::SkipEmptyParts)) {
        bool isNumber = false;
        const int index = step.toInt(&isNumber);
        // A step that is wholly a number always means a row, so an item named "3" cannot be
        // reached by name, while "slot3" can. An empty path gives the root itself.
        item = isNumber ? RowAt(*item, index) : First(*item, [&](QQuickItem& it) { return it.objectName() == step; });
        if (!item) {
            return nullptr;
        }
    }
    return item;
}

std::string Items::PathOf(const QQuickItem& item) {
    QStringList steps;
    // The climb runs from the item up to the root, hence the prepending. A "buyButton" in row 3 of
    // "players" gives "players/3/buyButton"; nameless items in between leave no step, so two items
    // can share a path.
    for (const QQuickItem* step = &item; step && step != &TopRoot(); step = step->parentItem()) {
        const QQuickItem* list = step->parentItem() ? step->parentItem()->parentItem() : nullptr;
        if (list && IsList(*list) && step->property("index").isValid()) {
            steps.prepend(step->property("index").toString());
        } else if (!step->objectName().isEmpty() && step->objectName() != "PopUp") {
            steps.prepend(step->objectName());
        }
    }
    return steps.join('/').toStdString();
}

std::vector<QQuickItem*> Items::Visible(QQuickItem& root) {
    std::vector<QQuickItem*> items;
    Collect(root, true, items);
    return items;
}

std::vector<QQuickItem*> Items::Labels(QQuickItem& root) {
    std::vector<QQuickItem*> labels = Visible(root);
    std::erase_if(labels, [](const QQuickItem* item) {
        return !(item->inherits("QQuickText") || IsInput(*item)) || item->property("isIcon").toBool() ||
               TextOf(*item).empty() || AreaInSight(*item).isEmpty();
    });
    return labels;
}

std::string Items::TextOf(const QQuickItem& label) {
    return label.property("text").toString().toStdString();
}

bool Items::IsInput(const QQuickItem& item) {
    return item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit");
}

bool Items::TakesPresses(const QQuickItem& item) {
    return item.acceptedMouseButtons().testFlag(Qt::LeftButton) &&
           (item.inherits("QQuickControl") || item.inherits("QQuickMouseArea") || IsInput(item));
}

// The item must be in a window. Each clipping ancestor cuts the area further: a label from y 90 to
// 130 in a list that ends at 100 keeps a height of 10, and one wholly outside gets an empty area.
QRectF Items::AreaInSight(const QQuickItem& item) {
    QRectF area = item.mapRectToScene(QRectF({}, item.size())) & QRectF({}, item.window()->size());
    for (const QQuickItem* parent = item.parentItem(); parent; parent = parent->parentItem()) {
        if (parent->clip()) {
            area &= parent->mapRectToScene(QRectF({}, parent->size()));
        }
    }
    return area;
}

std::optional<QPointF> Items::FreePoint(QQuickItem& item) {
    const QRectF area = AreaInSight(item);
    if (area.width() < 2 || area.height() < 2) {
        return {};
    }
    // Several points along the middle line are tried, so a partly covered item can still be
    // pressed. An area from x 100 to 300 is tried at 200, 150, 250, 110 and 290, in whole pixels.
    for (const qreal across : {0.5, 0.25, 0.75, 0.05, 0.95}) {
        const QPointF point = QPointF(area.left() + area.width() * across, area.center().y()).toPoint();
        const QQuickItem* target = PressTarget(*item.window()->contentItem(), point);
        // An item that takes no presses itself may have a pointer handler, with only its view's backstop beneath.
        const bool reachedThrough =
            target && !TakesPresses(item) &&
            (target->isAncestorOf(&item) || item.isAncestorOf(target) || target->parentItem()->isAncestorOf(&item));
        if (target == &item || reachedThrough) {
            return point;
        }
    }
    return {};
}

RowModel* Items::RowsOf(QQuickItem& item) {
    const QQuickItem* list = First(item, IsList);
    // The result is null both when there is no list and when the list's model is of another type.
    return list ? list->property("model").value<RowModel*>() : nullptr;
}

QQuickItem* Items::RowAt(QQuickItem& parent, int index) {
    QQuickItem* source = NearestRowSource(parent);
    if (!source || index < 0 || index >= source->property("count").toInt()) {
        return nullptr;
    }
    QQuickItem* row = nullptr;
    if (!IsList(*source)) {
        QMetaObject::invokeMethod(source, "itemAt", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index));
        return row;
    }
    // A list creates only the rows near its visible part, so it must scroll before the row can be
    // asked for. Repeaters hold all their rows and need no scrolling.
    QMetaObject::invokeMethod(source, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, LIST_VIEW_CONTAIN));
    return ListRow(*source, index);
}

// Searches the model, so rows that are not on screen are found too, without scrolling. The whole
// field must match: "Ana" does not find "Ana Ribeiro".
int Items::FindRow(const RowModel& rows, const std::string& text) {
    for (int index = 0; index < rows.rowCount(); ++index) {
        const Row row = rows.Build(index);
        if (std::ranges::any_of(row.Fields(),
                                [&](const Row::Field& field) { return field.value.As<std::string>() == text; })) {
            return index;
        }
    }
    return -1;
}
