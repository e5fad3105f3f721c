#pragma once

#include <string>
#include <vector>

#include "platform/Picture.h"
#include "ui/ZubView.h"

class EditPlayerCard;
class EditTeamCard;

/// The chooser of the team and player forms: a country, then one of its regions, then one of its clubs, each list with
/// a search field. The team form takes a country and region from it, the player form a nationality or the club a
/// player moves to.
class CountryRegionTeamPopUp : public ZubView {
public:
    /// What is being chosen, and so where the chooser starts: the countries, or the regions of a country.
    enum class Type { Country, Region, Team };

    static ViewPointer<CountryRegionTeamPopUp> OpenFor(EditTeamCard& form, Type type, int countryIndex);
    /// With Team, the player moves to the club that is chosen.
    static ViewPointer<CountryRegionTeamPopUp> OpenFor(EditPlayerCard& form, Type type, int countryIndex);

    void Initialize(Type type, int countryIndex);

    void ResetView() override;
    void BackPressed() override;

private:
    struct Entry {
        Picture icon;
        Color tint;
        std::string name;
        Action choose;
    };

    void ShowCountries();
    void ShowRegions(int country);
    void ShowTeams(int country, int region);
    void Show(std::vector<Entry> list);
    void SearchField(const std::string& text);
    void ShowRows();
    void UpdateBackAndTitleAndSearch();
    void CountryChosen(int country);
    void RegionChosen(int region);
    void TeamChosen(int team);

    bool Transfers() const { return searchingType == Type::Team; }
    bool ListsByRegion(int country) const;

    Type searchingType = Type::Country;
    Type viewState = Type::Country;  ///< The list that is shown.
    ViewPointer<EditTeamCard> teamForm;
    ViewPointer<EditPlayerCard> playerForm;
    int countryIndex = -1;  ///< Whose regions or clubs are shown.
    int regionIndex = -1;   ///< Whose clubs are shown; -1 for the whole country.
    std::vector<Entry> entries;
    std::string search;
};
