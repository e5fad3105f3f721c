#pragma once

#include <string>
#include <vector>

#include "ui/ZubView.h"

/// One of the team hub's menus. It closes when an item is chosen; items are named by their text keys.
class HubMenuView : public ZubView {
public:
    struct Item {
        std::string key;
        std::string icon;
        Action action;
        bool enabled = true;
    };

    void Initialize(const std::string& titleKey, const std::vector<Item>& items);
};
