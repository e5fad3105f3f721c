#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QQuickItem>

class RowModel;

/// The driver's questions to the tree of items in the window.
namespace Items {

/// Throws when no view is open.
QQuickItem& TopRoot();
/// Null when the top view has no such item. Of several with one name a visible one is taken.
QQuickItem* Resolve(const std::string& path);
std::string PathOf(const QQuickItem& item);

/// The visible items from this one down, in painting order.
std::vector<QQuickItem*> Visible(QQuickItem& root);
/// The visible items from this one down that show a text, which is not clipped away.
std::vector<QQuickItem*> Labels(QQuickItem& root);
std::string TextOf(const QQuickItem& label);

bool IsInput(const QQuickItem& item);
bool TakesPresses(const QQuickItem& item);
/// The part of the item that no parent clips, in window coordinates.
QRectF AreaInSight(const QQuickItem& item);
/// Where a press reaches the item, or the control it is part of; nothing when something covers it.
std::optional<QPointF> FreePoint(QQuickItem& item);

/// The model of the list that this item is or holds; null when it has none.
RowModel* RowsOf(QQuickItem& item);
/// The first row with a field of exactly this text; -1 when there is none.
int FindRow(const RowModel& rows, const std::string& text);
/// Scrolls a list to the row if need be; null when there is no such row or repeated item.
QQuickItem* RowAt(QQuickItem& parent, int index);

}  // namespace Items
