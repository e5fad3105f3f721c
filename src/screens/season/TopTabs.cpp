/*
 * Publishes a strip to its view under keys made from the strip's name, and reports selections
 * through one action. Fill and the player's press both go through Select, told apart by
 * `recordAction`.
 */
#include "screens/season/TopTabs.h"

#include "ui/ZubView.h"

TopTabs::TopTabs(ZubView& owner, std::string stripName) : view(owner), name(std::move(stripName)) {
    // The handler captures this object, so a copied strip would still send its presses here.
    view.Set({{name, std::vector<Row>()}, {name + "Index", 0}, {name + "Picked", [this](int index) {
                                                                    Select(index, true);
                                                                }}});
}

void TopTabs::Fill(const std::vector<TopTab>& tabs, int selectedIndex, SelectAction selectAction) {
    // Stored before Select, which reads it.
    onSelected = std::move(selectAction);
    std::vector<Row> faces;
    for (const TopTab& tab : tabs) {
        faces.push_back({{"text", tab.topName}, {"sprite", tab.flag}});
    }
    view.Set({{name + "Index", selectedIndex}, {name, faces}});
    if (!tabs.empty()) {
        Select(selectedIndex, false);
    }
}

void TopTabs::Select(int index, bool recordAction) {
    view.Set(name + "Index", index);
    // A copy, since the action may fill the strip again.
    const SelectAction action = onSelected;
    action(index, recordAction);
}
