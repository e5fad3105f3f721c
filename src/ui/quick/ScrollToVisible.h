#pragma once

class QQuickItem;

/// Moves every scroll area around the item as little as brings the item into sight.
void ScrollToVisible(QQuickItem& item);
