/*
 * Sorts competitions into groups and links two tab strips to them. Selecting a group in the first
 * strip fills the second, and selecting there ends in SelectCompetition, which updates the heading
 * and calls the screen's callback. This whole chain already runs inside Initialize, because
 * filling a strip also selects a tab; the callback and the groups must therefore be in place
 * before the first Fill.
 */
#include "screens/season/TopHScrollController.h"

#include "model/competition/Competition.h"
#include "model/world/Country.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "services/LanguageController.h"
#include "ui/ZubView.h"

TopHScrollController::TopHScrollController(ZubView& owner)
    : view(owner), firstTop(owner, "countryTabs"), secondTop(owner, "competitionTabs") {
    view.Set({{"competitionName", ""}, {"competitionFlag", ""}});
}

void TopHScrollController::Initialize(ListOfCompetitions competitions, const Competition* preSelected,
                                      std::function<void(Competition*)> onSelected) {
    OnCompetitionSelected = std::move(onSelected);
    CreateAllData(std::move(competitions));
    // With no groups both strips select nothing, the callback is not called and the heading stays
    // empty.
    if (groups.empty()) {
        Log::Warning("NO COUNTRIES FOUND IN THESE COMPETITIONS");
    }
    std::vector<TopTab> tabs;
    for (const TopTabData& group : groups) {
        tabs.push_back({group.name, group.flag});
    }
    // `preSelected` counts for the automatic selection only. When the player picks a group, null
    // is passed instead and the group opens on its first competition.
    firstTop.Fill(tabs, FindGroup(preSelected), [this, preSelected](int index, bool recordAction) {
        SelectGroup(index, recordAction ? nullptr : preSelected);
    });
}

void TopHScrollController::CreateAllData(ListOfCompetitions competitions) {
    groups.clear();
    // Sorting before grouping gives each group its inner order, and makes the first competition in
    // that order supply the group's icon.
    competitions.SortBySortOrderAndName();
    for (Competition* competition : competitions) {
        const bool isInternational = competition->confederation != nullptr;
        const std::string name =
            isInternational ? Translate("COMPETITION_TYPE_INTERNATIONALCOMPETITION") : competition->country->GetName();
        // The translated name is the key, so competitions with a confederation share one group
        // whatever their country.
        auto group = std::ranges::find(groups, name, &TopTabData::name);
        if (group == groups.end()) {
            // Growing the vector invalidates the old iterator; the one that insert returns points
            // at the new group.
            group = groups.insert(group, {name, competition->GetIcon(), isInternational, {}});
        }
        group->competitions.Add(competition);
    }
    // When the flags differ, returning the second one's flag puts the country first: country
    // against international gives true, the reverse gives false.
    std::ranges::sort(groups, [](const TopTabData& first, const TopTabData& second) {
        return first.isInternacional != second.isInternacional ? second.isInternacional
                                                               : Text::Precedes(first.name, second.name);
    });
}

int TopHScrollController::FindGroup(const Competition* competition) const {
    int ofSameCountry = 0;
    // A null competition skips the loop and gives 0. A match by country is only remembered, since
    // a later group may hold the competition itself.
    for (int index = 0; competition != nullptr && index < std::ssize(groups); ++index) {
        const ListOfCompetitions& members = groups[index].competitions;
        if (members.Contains(competition)) {
            return index;
        }
        // A group is created together with its first competition, so member 0 exists.
        if (members[0]->country == competition->country) {
            ofSameCountry = index;
        }
    }
    return ofSameCountry;
}

void TopHScrollController::SelectGroup(int index, const Competition* preSelected) {
    const ListOfCompetitions& members = groups.at(index).competitions;
    std::vector<TopTab> tabs;
    for (const Competition* competition : members) {
        tabs.push_back({competition->GetName(), competition->GetIcon()});
    }
    // A competition that is not in this group has a negative index, which becomes 0, the first
    // tab. The lambda holds its own copy of `members`, so it does not depend on `groups`.
    secondTop.Fill(tabs, std::max(members.IndexOf(preSelected), 0),
                   [this, members](int member, bool) { SelectCompetition(members[member]); });
}

void TopHScrollController::SelectCompetition(Competition* competition) {
    view.Set({{"competitionName", competition->GetName()}, {"competitionFlag", competition->GetIcon()}});
    OnCompetitionSelected(competition);
}
