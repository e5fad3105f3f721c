#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Picture.h"

class ZubView;

struct TopTab {
    std::string topName;
    Picture flag;  ///< May be none.
};

/// One strip of tabs at the top of a screen, shown by the `TopTabs` of the same `objectName` in its template. A strip
/// with a single entry is hidden, and that entry is selected all the same.
class TopTabs {
public:
    /// `recordAction` is true when the player chose the tab.
    using SelectAction = std::function<void(int index, bool recordAction)>;

    /// The strip starts empty and hidden.
    TopTabs(ZubView& owner, std::string stripName);
    TopTabs(const TopTabs&) = delete;

    /// Replaces the tabs and selects one, unless there are none.
    void Fill(const std::vector<TopTab>& tabs, int selectedIndex, SelectAction selectAction);
    void Select(int index, bool recordAction);

private:
    ZubView& view;
    std::string name;
    SelectAction onSelected;
};
