#pragma once

#include <set>
#include <string>
#include <vector>

#include "editor/files/TeamFiles.h"
#include "editor/import/ImportFlow.h"
#include "model/database/DbTeams.h"
#include "ui/ZubView.h"

struct DbCountries;
struct OptionPass;
struct DbCountry;

/// The team editor: the player's own clubs, by country, then by region where a country lists them so, then club by
/// club. From here he opens a club's card, makes a club, searches and sorts, ticks what he wants to share as a team
/// file, opens a team file, merges duplicates and takes the clubs of a new version of the game.
class EditTeamsView : public ZubView, public ImportListener {
public:
    enum class Level { Countries, Regions, Teams };

    void Initialize();

    void BackPressed() override;
    void ResetView() override;
    void OnImportClosed() override { RedrawCurrentView(); }

    /// Builds the open level again from the database, after a club was saved or merged away.
    void RedrawCurrentView();
    void CheckIfShouldRedraw(bool shouldRedraw);
    /// Leaves the sharing mode, with its ticks.
    void CloseSharing();

private:
    DbTeams& TeamsBase() const;
    const DbCountries& Countries() const;
    const DbCountry* OpenCountry() const;

    void Build_CountriesView();
    void Build_RegionsView(int countrySelectedIndex);
    void Build_TeamsView(int regionSelectedIndex);
    void ShowLevel(Level shown);
    void UpdateHeaderFooter();
    /// Searches the player's clubs for duplicates beside the frames, and shows their number on the button's badge.
    void CountDuplicates();
    std::string Header() const;
    std::string PlaceName() const;

    void FillCountries();
    void FillRegions();
    void FillTeams();
    Row TeamRow(int teamIndex, bool shaded);
    void SearchTeam(const std::string& text);
    void CleanSearch();
    void OrderBy(bool byLevel);
    void SortButtonClick();
    static bool ManageSortOptions(const OptionPass& pass, bool byLevel);

    void CallTeamInfoView(int teamIndex);
    void AddButton();
    void OpenSharedFile();
    void WarningMessageButton();
    void FindDuplicateTeamsButton();
    void CallAppUpdate();

    void Share();
    void Tick(int index, bool ticked);
    void ShareTeams();
    /// In the order of the database, or of the open list of clubs.
    std::vector<int> ChosenTeams() const;

    void CreatePackagesButton();
    Routine CreateCountryPackages();
    /// The clubs of a country, or of one of its regions unless that is -1, in the order of the database.
    ClubsToSend TeamsIn(int country, int region) const;
    /// The strongest few clubs of a country and those of a top level, strongest first.
    std::vector<int> BestTeamsIn(int country) const;
    Routine SendPackageQuietly(ClubsToSend clubs, std::string fileName, std::string title, std::string description);

    Level level = Level::Countries;
    int countryIndex = -1;
    int regionIndex = -1;  ///< -1 also stands for every club of the open country.
    bool isSharing = false;
    bool orderByLevel = false;
    std::string searchText;
    std::vector<DbTeams::SortedTeam> sortedTeams;  ///< Of the open level, in the order shown.
    std::vector<int> shownTeams;                   ///< Indexes into `sortedTeams` that the search lets through.
    std::vector<int> areaIndexes;                  ///< Of the countries or regions listed, in the order shown.
    /// Of the ticked countries, regions or clubs on the open level. Kept by index, so a new order keeps them.
    std::set<int> ticked;
    bool buildingPackages = false;
    int packagesCounter = 0;      ///< Files the package builder has written.
    std::string warningKey;       ///< Of the invalid-teams strip; empty when it is hidden.
    std::string duplicatesBadge;  ///< As the last search found them.
    RoutineHandle duplicatesSearch;
};
