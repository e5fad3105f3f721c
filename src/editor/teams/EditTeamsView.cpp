/*
 * Runs the editor's club browser over three levels, countries, regions and clubs, each filled from
 * the database on show. The Build methods set the open country and region, then go through
 * ShowLevel to ResetView, which refills the lists first and the header after them. Rows carry
 * indexes into the database instead of copies of clubs, so a change to the clubs has to be
 * followed by RedrawCurrentView. A press on a row goes a level deeper or opens the club, but while
 * sharing it flips the row's tick. Tallies by country and region must be redone before a level
 * that shows them is filled.
 */
#include "editor/teams/EditTeamsView.h"

#include <algorithm>

#include "editor/files/TeamFiles.h"
#include "editor/import/BackgroundWork.h"
#include "editor/import/DuplicateTeamsCleaner.h"
#include "editor/teams/RegionTexts.h"
#include "model/GameConstants.h"
#include "model/database/EditorLimits.h"
#include "model/database/LoadAndSavingTeams.h"
#include "platform/Text.h"
#include "services/LanguageController.h"
#include "services/ListOfParameters.h"
#include "services/options/OptionDeclaration.h"
#include "ui/ScreenController.h"

namespace {

LoadAndSavingTeams& Store() {
    return *LoadAndSavingTeams::instance;
}

// Only the text is lowered here, so lowerPart must be in lower case already: "Old City" becomes
// "old city", in which "city" is found and "City" is not. FillTeams lowers the search once for the
// whole list.
bool Contains(const std::string& text, const std::string& lowerPart) {
    return Text::ToLower(text).find(lowerPart) != std::string::npos;
}

}  // namespace

void EditTeamsView::Initialize() {
    Set({{"SearchTeam", [this](const std::string& text) { SearchTeam(text); }},
         {"CleanSearch", [this] { CleanSearch(); }},
         {"SortButtonClick", [this] { SortButtonClick(); }},
         {"AddButton", [this] { AddButton(); }},
         {"OpenSharedFile", [this] { OpenSharedFile(); }},
         {"Share", [this] { Share(); }},
         {"ShareTeams", [this] { ShareTeams(); }},
         {"CloseSharing", [this] { CloseSharing(); }},
         {"WarningMessageButton", [this] { WarningMessageButton(); }},
         {"FindDuplicateTeamsButton", [this] { FindDuplicateTeamsButton(); }},
         {"CallAppUpdate", [this] { CallAppUpdate(); }},
         {"CreatePackagesButton", [this] { CreatePackagesButton(); }}});
    Set("appUpdateBadge", Store().ShowAppUpdateButtonNotification() ? "1" : "");
    Build_CountriesView();
}

DbTeams& EditTeamsView::TeamsBase() const {
    return Store().EditedTeams();
}

const DbCountries& EditTeamsView::Countries() const {
    return Store().countries;
}

// Callers test the result for null, as countryIndex is -1 on the list of countries. FillRegions
// alone does without the test, since Build_RegionsView opens that level only for a country it has
// found.
const DbCountry* EditTeamsView::OpenCountry() const {
    return Countries().CountryAt(countryIndex);
}

void EditTeamsView::Build_CountriesView() {
    countryIndex = regionIndex = -1;
    // The tallies are those of the database on show, which in package mode is not the player's own.
    Store().RedoNumberOfTeams(TeamsBase());
    ShowLevel(Level::Countries);
}

// A country that is not searched by region has no level of its own between the countries and the
// clubs: it goes straight to its clubs, with region -1 for the whole country. BackPressed relies
// on that -1 to skip the regions on the way back.
void EditTeamsView::Build_RegionsView(int countrySelectedIndex) {
    countryIndex = countrySelectedIndex;
    regionIndex = -1;
    const DbCountry* country = OpenCountry();
    if (country && country->CanSearchByRegion()) {
        ShowLevel(Level::Regions);
    } else {
        Build_TeamsView(-1);
    }
}

void EditTeamsView::Build_TeamsView(int regionSelectedIndex) {
    regionIndex = regionSelectedIndex;
    searchText.clear();
    ShowLevel(Level::Teams);
}

void EditTeamsView::ShowLevel(Level shown) {
    level = shown;
    // A tick is a bare index whose meaning depends on the level: 3 is a country, a region of the
    // open country or a club. Ticks kept across a change of level would mark unrelated rows.
    ticked.clear();
    ResetView();
    GoToPosition(level == Level::Teams ? "teams" : "areas", 0);
}

// The order matters. The warning is cleared first because the fillings only ever set it.
// FillCountries goes before FillRegions because it empties areaIndexes for both, and the header
// comes last because it shows the warning and the counts that the fillings leave behind.
void EditTeamsView::ResetView() {
    warningKey.clear();
    FillCountries();
    FillRegions();
    FillTeams();
    UpdateHeaderFooter();
}

void EditTeamsView::FillCountries() {
    // Emptied at every level, before the early return: FillRegions appends to this list without
    // clearing it.
    areaIndexes.clear();
    if (level != Level::Countries) {
        return;
    }
    for (const DbCountries::SortedCountry& entry : Countries().GetCountriesSorted(false)) {
        areaIndexes.push_back(entry.index);
        if (entry.country->hasInvalidTeams) {
            warningKey = "ERROR_INVALID_TEAMS_COUNTRY";
        }
    }
    SetRows("areas", areaIndexes.size(), [this](int row) -> Row {
        // The index is copied into the row's handlers, so a press still means this country after
        // areaIndexes has been refilled.
        const int index = areaIndexes[row];
        const DbCountry& country = *Countries().CountryAt(index);
        return {
            {"name", country.Name()},
            {"flag", Countries().GetCountryFlag(index)},
            {"count", std::to_string(country.numberOfTeams)},
            {"invalid", country.hasInvalidTeams},
            {"ticked", ticked.contains(index)},
            {"shaded", row % 2 == 0},
            {"toggle", [this, index](bool on) { Tick(index, on); }},
            {"press", [this, index] { isSharing ? Tick(index, !ticked.contains(index)) : Build_RegionsView(index); }}};
    });
}

void EditTeamsView::FillRegions() {
    if (level != Level::Regions) {
        return;
    }
    const std::vector<DbRegion>& regions = OpenCountry()->regions;
    for (int i = 0; i < std::ssize(regions); ++i) {
        // Regions without clubs are left out, so a row number is not a region index: with tallies
        // 4, 0 and 2, areaIndexes holds 0 and 2, and row 1 is region 2. A stale tally of 0 would
        // hide a region that has just got its first club.
        if (regions[i].numberOfTeams > 0) {
            areaIndexes.push_back(i);
            if (regions[i].hasInvalidTeams) {
                warningKey = "ERROR_INVALID_TEAMS_REGION";
            }
        }
    }
    SetRows("areas", areaIndexes.size(), [this](int row) -> Row {
        const int index = areaIndexes[row];
        const DbRegion& region = *Countries().RegionAt(countryIndex, index);
        return {
            {"name", region.fullName},
            {"flag", Countries().GetRegionFlag(countryIndex, index)},
            {"count", std::to_string(region.numberOfTeams)},
            {"invalid", region.hasInvalidTeams},
            {"ticked", ticked.contains(index)},
            {"shaded", row % 2 == 0},
            {"toggle", [this, index](bool on) { Tick(index, on); }},
            {"press", [this, index] { isSharing ? Tick(index, !ticked.contains(index)) : Build_TeamsView(index); }}};
    });
}

// Two lists lie between a row and its club. If sortedTeams holds the clubs 40, 7 and 12 and the
// search matches the last two, shownTeams holds 1 and 2, and row 0 leads through sortedTeams[1] to
// club 7. At the other levels both lists end up empty.
void EditTeamsView::FillTeams() {
    sortedTeams.clear();
    shownTeams.clear();
    if (level == Level::Teams) {
        sortedTeams = TeamsBase().GetTeamsSorted(countryIndex, regionIndex, orderByLevel);
    }
    const std::string lowerSearch = Text::ToLower(searchText);
    const DbTeams& teams = TeamsBase();
    for (int i = 0; i < std::ssize(sortedTeams); ++i) {
        const DbTeam& team = teams.AllTeams[sortedTeams[i].index];
        // Tested ahead of the search filter, so the warning also stands for an invalid club that
        // the search hides. That is why a new search or order can refill the clubs without
        // clearing the warning first.
        if (!team.isTeamValid) {
            warningKey = "ERROR_INVALID_TEAM";
        }
        if (lowerSearch.empty() || Contains(team.shortName, lowerSearch) || Contains(team.longName, lowerSearch)) {
            shownTeams.push_back(i);
        }
    }
    SetRows("teams", shownTeams.size(),
            [this](int row) { return TeamRow(sortedTeams[shownTeams[row]].index, row % 2 == 0); });
}

Row EditTeamsView::TeamRow(int teamIndex, bool shaded) {
    const DbTeam& team = TeamsBase().AllTeams[teamIndex];
    return {{"name", team.shortName},
            {"longName", team.longName},
            {"level", std::to_string(team.level)},
            {"logo", team.GetLogoOrShirt()},
            {"tint", team.GetLogoOrShirtColor()},
            {"invalid", !team.isTeamValid},
            {"ticked", ticked.contains(teamIndex)},
            {"shaded", shaded},
            {"toggle", [this, teamIndex](bool on) { Tick(teamIndex, on); }},
            {"press", [this, teamIndex] {
                 isSharing ? Tick(teamIndex, !ticked.contains(teamIndex)) : CallTeamInfoView(teamIndex);
             }}};
}

// Runs after the lists are filled. teamCount is that of all clubs of the place, not just those the
// search leaves. Each call also starts the count of duplicates again; Tick sets the place text on
// its own and so does not.
void EditTeamsView::UpdateHeaderFooter() {
    const DbTeams& base = TeamsBase();
    // A package is made from the built-in clubs as they are, so there is nothing to bring up to date.
    const bool offersUpdate =
        Store().dbTeamsMode != DbTeamsMode::PackageMode && (Store().HasAppUpdate() || !base.isFullyUpdated);
    CountDuplicates();
    Set({{"header", Header()},
         {"place", PlaceName()},
         {"level", level},
         {"isSharing", isSharing},
         {"searchText", searchText},
         {"orderByLevel", orderByLevel},
         {"teamCount", sortedTeams.size()},
         {"warning", warningKey.empty() ? "" : RegionTexts::Text(warningKey, OpenCountry())},
         {"offersUpdate", offersUpdate},
         {"duplicatesBadge", duplicatesBadge},
         {"packageMode", Store().dbTeamsMode == DbTeamsMode::PackageMode}});
}

void EditTeamsView::CountDuplicates() {
    // The badge keeps the last count until the search, a slice a step beside the frames, has found them all again.
    duplicatesSearch.Stop();
    // The search is a local of the routine and so lives on across its pauses, which lets each
    // slice go on where the last one ended. The captured this belongs to the lambda, not to the
    // routine's own frame, so Start is handed the lambda itself.
    duplicatesSearch = routines.Start([this]() -> Routine {
        DuplicateTeamsCleaner::DuplicateSearch search(Store().teams, true);
        co_await InSlices([&search] { return !search.Step(BYTES_A_STEP); });
        duplicatesBadge = search.pairs.empty() ? "" : std::to_string(search.pairs.size());
        Set("duplicatesBadge", duplicatesBadge);
    });
}

std::string EditTeamsView::Header() const {
    switch (level) {
        case Level::Countries:
            return Translate(isSharing ? "EDITOR_SHARE_COUNTRY_TEAMS" : "EDITOR_SELECT_COUNTRY");
        case Level::Regions: {
            if (isSharing) {
                return RegionTexts::Text("EDITOR_SHARE_REGION_TEAMS", OpenCountry());
            }
            return Translate(RegionTexts::WordKey(OpenCountry()));
        }
        case Level::Teams:
            return Translate(isSharing ? "EDITOR_SHARE_TEAMS" : "EDITOR_SELECT_TEAM");
    }
    return {};
}

// Without an open country the text gives the size of areaIndexes, which is the number of countries
// only once FillCountries has run. Without an open region the country's name stands alone.
std::string EditTeamsView::PlaceName() const {
    if (isSharing) {
        return Translate("EDITOR_TICKED", ticked.size());
    }
    const DbCountry* country = OpenCountry();
    if (!country) {
        return Translate("EDITOR_COUNTRIES_COUNT", areaIndexes.size());
    }
    const DbRegion* region = Countries().RegionAt(countryIndex, regionIndex);
    return region ? country->Name() + " · " + region->fullName : country->Name();
}

// Ticks outlast a search: ChosenTeams goes through sortedTeams, not shownTeams, so a club ticked
// earlier is still shared while the search hides it.
void EditTeamsView::SearchTeam(const std::string& text) {
    searchText = text;
    FillTeams();
    UpdateHeaderFooter();
    GoToPosition("teams", 0);
}

void EditTeamsView::CleanSearch() {
    SearchTeam("");
}

void EditTeamsView::OrderBy(bool byLevel) {
    orderByLevel = byLevel;
    FillTeams();
    UpdateHeaderFooter();
    GoToPosition("teams", 0);
}

/// The two ways of ordering the clubs, as radio rows of a form.
bool EditTeamsView::ManageSortOptions(const OptionPass& pass, bool byLevel) {
    const OptionFlags flags{ZubParameterPermissions::EditablePublic, ZubParameterPermissions::RadioButton};
    Util::ManageOneOption(pass, {.key = "sortTeamsByName", .displayName = "SORT_TEAM_BY_NAME", .flags = flags},
                          !byLevel, false);
    return Util::ManageOneOption(pass, {.key = "sortTeamsByLevel", .displayName = "SORT_TEAM_BY_VALUE", .flags = flags},
                                 byLevel, false);
}

void EditTeamsView::SortButtonClick() {
    const auto list = std::make_shared<ListOfParameters>();
    ManageSortOptions({Util::ManageOption::CreateParameter, list.get()}, orderByLevel);
    Screens().ShowParameterEditor("ID:SORT_OPTIONS_TEAM", list, WhileOpen([this](ListOfParameters& edited) {
                                      OrderBy(ManageSortOptions({Util::ManageOption::ReadParameter, &edited}, false));
                                  }));
}

void EditTeamsView::RedrawCurrentView() {
    if (!IsOpen()) {
        return;
    }
    // Redone before the refill, since the area rows show these tallies and FillRegions chooses its
    // rows by them.
    Store().RedoNumberOfTeams(TeamsBase());
    // The clubs are listed afresh, so a search starts again too.
    searchText.clear();
    ResetView();
}

void EditTeamsView::CheckIfShouldRedraw(bool shouldRedraw) {
    if (shouldRedraw) {
        RedrawCurrentView();
    }
}

// Back leaves the sharing first and stays on the same level; only the next Back goes up.
void EditTeamsView::BackPressed() {
    if (isSharing) {
        return CloseSharing();
    }
    switch (level) {
        case Level::Countries:
            Close();
            // In package mode the tallies were made from the database on show, so they are redone
            // as the view closes.
            if (Store().dbTeamsMode == DbTeamsMode::PackageMode) {
                Store().RedoNumberOfTeams(false);
            }
            return;
        case Level::Regions:
            return Build_CountriesView();
        case Level::Teams: {
            const DbCountry* country = OpenCountry();
            // Clubs opened without a region go back to the countries. For a country not searched
            // by region, Build_RegionsView would only open the same clubs again, and Back would
            // never get out.
            if (country && country->CanSearchByRegion() && regionIndex >= 0) {
                // Build_CountriesView redoes the tallies itself but Build_RegionsView does not, so
                // it is done here.
                Store().RedoNumberOfTeams(TeamsBase());
                return Build_RegionsView(countryIndex);
            }
            return Build_CountriesView();
        }
    }
}

void EditTeamsView::CallTeamInfoView(int teamIndex) {
    Screens().ShowTeamInfoView(TeamsBase().AllTeams.at(teamIndex),
                               WhileOpen([this](bool teamWasChanged) { CheckIfShouldRedraw(teamWasChanged); }));
}

void EditTeamsView::AddButton() {
    if (!EditorLimits::MayAddTeam(TeamsBase())) {
        Screens().ShowInfoPopUp("EDITOR_LIMIT_TITLE", Translate("EDITOR_TEAMS_FULL_TEXT", EditorLimits::TEAMS_MAX));
        return;
    }
    // The open country and region go along to the card; the region is -1 when the clubs of a whole
    // country are listed.
    Screens().ShowEditTeamCard(-1, {}, WhileOpen([this] { RedrawCurrentView(); }), {}, countryIndex, regionIndex);
}

void EditTeamsView::OpenSharedFile() {
    OpenTeamFileBrowser();
}

void EditTeamsView::WarningMessageButton() {
    Screens().ShowScrollableTextView(
        "ERROR_INVALID_TEAMS",
        Translate("TEAM_VALID_CRITERIA", PLAYERS_PER_TEAM_MIN, PLAYERS_PER_TEAM_MAX, GOALKEEPERS_PER_TEAM_MIN,
                  FIELD_PLAYERS_PER_TEAM_MIN, TEAM_INIT_SKILL_MIN, TEAM_INIT_SKILL_MAX));
}

void EditTeamsView::FindDuplicateTeamsButton() {
    DuplicateTeamsCleaner::CheckAndAsk(true, WhileOpen([this] { RedrawCurrentView(); }), true);
}

void EditTeamsView::CallAppUpdate() {
    Screens().ShowDialogPopUp("EDITOR_TEAMS_UPDATE_TITLE", "EDITOR_TEAMS_UPDATE_PENDING", WhileOpen([this] {
                                  Close();
                                  Store().DoAppUpdate();
                              }),
                              {});
}

void ScreenController::ShowEditTeamsView() {
    ZubView::Open<EditTeamsView>();
}
