#pragma once

#include <functional>
#include <vector>

#include "model/competition/ListOfCompetitions.h"
#include "screens/season/TopTabs.h"

/// The two strips with which a season screen chooses its competition: "countryTabs", with the international
/// competitions as a last group of their own, and "competitionTabs" for the chosen group. It also gives the template
/// `competitionName` and `competitionFlag`, which are empty while there is no competition to show.
class TopHScrollController {
public:
    explicit TopHScrollController(ZubView& owner);

    /// Starts on `preSelected`, else on a competition of its country, else on the first. It may be null.
    void Initialize(ListOfCompetitions competitions, const Competition* preSelected,
                    std::function<void(Competition*)> onSelected);

private:
    struct TopTabData {
        std::string name;
        Picture flag;
        bool isInternacional = false;
        ListOfCompetitions competitions;
    };

    void CreateAllData(ListOfCompetitions competitions);
    int FindGroup(const Competition* competition) const;
    void SelectGroup(int index, const Competition* preSelected);
    void SelectCompetition(Competition* competition);

    ZubView& view;
    TopTabs firstTop;
    TopTabs secondTop;
    std::vector<TopTabData> groups;
    std::function<void(Competition*)> OnCompetitionSelected;
};
