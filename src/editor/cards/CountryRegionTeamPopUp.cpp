/*
 * Runs a chooser that leads from countries to regions to clubs, with one search field for
 * whichever list is shown. Each step fills `entries` with names and press actions, and `Show`
 * resets the search and draws the rows. A press leads to `CountryChosen`, `RegionChosen` or
 * `TeamChosen`, which open the next list or hand the choice to the form that opened the chooser.
 * `Transfers()` decides whether the path goes on to clubs or ends at a place. `viewState`,
 * `countryIndex` and `regionIndex` record the position, and the titles and the way back are worked
 * out from them.
 */
#include "editor/cards/CountryRegionTeamPopUp.h"

#include "editor/cards/CardParts.h"
#include "editor/cards/EditPlayerCard.h"
#include "editor/cards/EditTeamCard.h"
#include "editor/teams/RegionTexts.h"
#include "model/database/EditorLimits.h"
#include "model/database/LoadLogosAndShirts.h"
#include "platform/Enums.h"
#include "platform/Text.h"
#include "services/LanguageController.h"
#include "ui/ScreenController.h"

using Cards::Store;

ViewPointer<CountryRegionTeamPopUp> CountryRegionTeamPopUp::OpenFor(EditTeamCard& form, Type type, int countryIndex) {
    return OpenWith<CountryRegionTeamPopUp>([&](CountryRegionTeamPopUp& chooser) {
        // The form is set before anything is listed. Each overload sets just one of the two forms,
        // and the choice handlers test which one is there.
        chooser.teamForm = &form;
        chooser.Initialize(type, countryIndex);
    });
}

ViewPointer<CountryRegionTeamPopUp> CountryRegionTeamPopUp::OpenFor(EditPlayerCard& form, Type type, int countryIndex) {
    return OpenWith<CountryRegionTeamPopUp>([&](CountryRegionTeamPopUp& chooser) {
        chooser.playerForm = &form;
        chooser.Initialize(type, countryIndex);
    });
}

void CountryRegionTeamPopUp::Initialize(Type type, int countryIndex) {
    searchingType = type;
    Set({{"title", ""}, {"placeholder", ""}, {"search", ""}, {"SearchField", [this](const std::string& text) {
                                                                  SearchField(text);
                                                              }}});
    // Regions come first only when the country exists, because `ShowRegions` uses it unchecked.
    // With an index that leads to no country, a request for regions starts at the countries.
    if (type == Type::Region && Store().countries.CountryAt(countryIndex)) {
        ShowRegions(countryIndex);
    } else {
        ShowCountries();
    }
    PlayOpenAnimation();
}

// A transfer asks whether the country can be searched by region, while choosing a place only needs
// the country to have regions. An unknown country gives false.
bool CountryRegionTeamPopUp::ListsByRegion(int country) const {
    const DbCountry* shown = Store().countries.CountryAt(country);
    return shown && (Transfers() ? shown->CanSearchByRegion() : !shown->regions.empty());
}

void CountryRegionTeamPopUp::ShowCountries() {
    viewState = Type::Country;
    std::vector<Entry> list;
    for (const DbCountries::SortedCountry& country : Store().countries.GetCountriesSorted(!Transfers())) {
        // The list is sorted, so the press carries the country's own index and not its position in
        // the list.
        list.push_back({{country.country->Flag()}, Cards::UNTINTED, country.name, [this, index = country.index] {
                            CountryChosen(index);
                        }});
    }
    Show(std::move(list));
}

void CountryRegionTeamPopUp::ShowRegions(int country) {
    viewState = Type::Region;
    countryIndex = country;
    std::vector<Entry> list;
    // The country must exist: callers check it through `ListsByRegion` or `CountryAt` first.
    const std::vector<DbRegion>& regions = Store().countries.CountryAt(country)->regions;
    for (int i = 0; i < std::ssize(regions); ++i) {
        // A transfer leaves out regions without clubs, but `i` stays the index in the country.
        // With 3, 0 and 2 clubs, two rows are listed, and they choose regions 0 and 2.
        if (!Transfers() || regions[i].numberOfTeams > 0) {
            list.push_back({{regions[i].Flag()}, Cards::UNTINTED, regions[i].fullName, [this, i] { RegionChosen(i); }});
        }
    }
    Show(std::move(list));
}

void CountryRegionTeamPopUp::ShowTeams(int country, int region) {
    viewState = Type::Team;
    countryIndex = country;
    // -1 stands for no chosen region, and `BackPressed` reads it to tell which list came before.
    regionIndex = region;
    const DbTeams& teams = Store().EditedTeams();
    std::vector<Entry> list;
    for (const DbTeams::SortedTeam& team : teams.GetTeamsSorted(country, region, false)) {
        list.push_back({teams.GetLogoOrShirt(team.index).Or(LoadLogosAndShirts::StandardShirt()),
                        teams.GetLogoOrShirtColor(team.index), team.shortName,
                        [this, index = team.index] { TeamChosen(index); }});
    }
    Show(std::move(list));
}

void CountryRegionTeamPopUp::Show(std::vector<Entry> list) {
    // The entries and the search are replaced before the rows are drawn, or the old text would
    // filter the new list. Callers set `viewState` and the indexes first, since the titles depend
    // on them.
    entries = std::move(list);
    search.clear();
    Set("search", "");
    UpdateBackAndTitleAndSearch();
    ShowRows();
    GoToPosition("rows", 0);
}

void CountryRegionTeamPopUp::SearchField(const std::string& text) {
    search = text;
    // The field reads it back, so that emptying it for the next list empties the field too.
    Set("search", text);
    ShowRows();
}

void CountryRegionTeamPopUp::ShowRows() {
    // Holds positions in `entries`, in their order, which the row builder looks up. With Spain,
    // France and Iran, typing "AN" is lowered to "an" and gives 1 and 2. An empty search keeps
    // everything.
    std::vector<int> shown;
    const std::string wanted = Text::ToLower(search);
    for (int i = 0; i < std::ssize(entries); ++i) {
        if (wanted.empty() || Text::ToLower(entries[i].name).find(wanted) != std::string::npos) {
            shown.push_back(i);
        }
    }
    SetRows("rows", shown, [this](int index) -> Row {
        const Entry& entry = entries[index];
        return {{"icon", entry.icon}, {"tint", entry.tint}, {"name", entry.name}, {"press", entry.choose}};
    });
}

void CountryRegionTeamPopUp::UpdateBackAndTitleAndSearch() {
    // May be null while countries are listed, where it is not used.
    const DbCountry* country = Store().countries.CountryAt(countryIndex);
    switch (viewState) {
        case Type::Country:
            Set({{"title", Translate(Transfers() ? "EDITOR_SELECT_TEAM_COUNTRY" : "EDITOR_SELECT_COUNTRY")},
                 {"placeholder", Translate("EDITOR_SEARCH_COUNTRY")}});
            return;
        case Type::Region:
            Set({{"title",
                  RegionTexts::Text(Transfers() ? "EDITOR_SEARCH_TEAM_IN_REGION" : "EDITOR_SELECT_REGION", country)},
                 {"placeholder", RegionTexts::Text("EDITOR_SEARCH_REGION", country)}});
            return;
        case Type::Team:
            Set({{"title", Translate("EDITOR_SELECT_TEAM")}, {"placeholder", Translate("EDITOR_SEARCH_TEAM")}});
            return;
    }
    // Every case above returns, so only a `viewState` without a case gets here.
    throw std::logic_error(
        fmt::format("CountryRegionTeamPopUp.UpdateBackAndTitleAndSearch, viewState={0}", static_cast<int>(viewState)));
}

// A transfer always goes on to another list. For a team form, a country without regions is already
// the full answer, so -1 is handed over as its region. A player form takes the country alone.
void CountryRegionTeamPopUp::CountryChosen(int country) {
    if (Transfers()) {
        if (ListsByRegion(country)) {
            ShowRegions(country);
        } else {
            ShowTeams(country, -1);
        }
    } else if (teamForm) {
        if (ListsByRegion(country)) {
            ShowRegions(country);
        } else {
            teamForm->SelectedCountryAndRegion(country, -1);
            Close();
        }
    } else {
        if (playerForm) {
            playerForm->SelectedCountry(country);
        }
        Close();
    }
}

void CountryRegionTeamPopUp::RegionChosen(int region) {
    if (Transfers()) {
        // `countryIndex` was set by `ShowRegions`, so the region's index is read against the right
        // country.
        ShowTeams(countryIndex, region);
        return;
    }
    if (teamForm) {
        teamForm->SelectedCountryAndRegion(countryIndex, region);
    }
    Close();
}

void CountryRegionTeamPopUp::TeamChosen(int team) {
    if (!playerForm) {
        return;
    }
    const std::string player = playerForm->TypedName();
    // `at` throws for an index outside the list, so a wrong one cannot reach the transfer.
    const DbTeam& destination = Store().EditedTeams().AllTeams.at(team);
    // Checked before the question, so the player is not asked to confirm a move into a full squad.
    if (!EditorLimits::MayAddPlayer(destination)) {
        Screens().ShowInfoPopUp("EDITOR_LIMIT_TITLE", Translate("EDITOR_SQUAD_FULL_TEXT", EditorLimits::PLAYERS_MAX));
        return;
    }
    // The names are copied because the answer comes later, and `destination` is only a reference
    // into the list of clubs.
    const std::string club = destination.shortName;
    const auto transfer = [this, team, player, club] {
        // The form is copied out of the chooser before `Close()`, since the chooser's own members
        // should not be needed after it. The success message appears only if the form is still
        // there and the transfer reports true.
        const ViewPointer<EditPlayerCard> form = playerForm;
        Close();
        if (form && form->TransferSelectedTeam(team)) {
            Screens().ShowInfoPopUp("ID:EDITOR_TRANSFER_TITLE", Translate("EDITOR_TRANSFER_COMPLETED", player, club));
        }
    };
    Screens().ShowDialogPopUp("ID:EDITOR_TRANSFER_TITLE", Translate("EDITOR_TRANSFER_CONFIRM", player, club),
                              WhileOpen(transfer), {});
}

void CountryRegionTeamPopUp::BackPressed() {
    if (viewState == Type::Team) {
        // Clubs reached through a region lead back to the regions. Clubs listed with region -1
        // came straight from the countries and lead back there.
        if (regionIndex >= 0 && ListsByRegion(countryIndex)) {
            ShowRegions(countryIndex);
        } else {
            ShowCountries();
        }
    } else if (viewState == Type::Region) {
        // This also holds when the chooser opened on the regions, so the player can still change
        // the country.
        ShowCountries();
    } else {
        Close();
    }
}

void CountryRegionTeamPopUp::ResetView() {
    // The country list is built again with fresh names, which also clears the search and returns
    // to the top. The other lists keep their rows and the typed text, and only their title and
    // placeholder are renewed.
    if (viewState == Type::Country) {
        ShowCountries();
    } else {
        UpdateBackAndTitleAndSearch();
    }
}
