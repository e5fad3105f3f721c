/*
 * Turns menu items into rows for the view and wraps each action so that choosing it closes the
 * menu first.
 */
#include "screens/matchday/hub/HubMenuView.h"

void HubMenuView::Initialize(const std::string& titleKey, const std::vector<Item>& items) {
    std::vector<Row> rows;
    for (const Item& item : items) {
        // The action is copied, since `items` belongs to the caller and the choice comes later.
        const auto choose = [this, action = item.action] {
            Close();
            action();
        };
        rows.push_back({{"key", item.key}, {"icon", item.icon}, {"enabled", item.enabled}, {"choose", choose}});
    }
    Set({{"titleKey", titleKey}, {"items", rows}});
    PlayOpenAnimation();
}
