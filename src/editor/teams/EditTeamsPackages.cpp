// The package builder: in package mode the editor writes the downloadable packages of the game, one team file for
// each country, one for each region of the countries whose packages go by region, and one of the best European clubs.
#include <optional>

#include "editor/files/TeamFiles.h"
#include "editor/teams/EditTeamsView.h"
#include "model/database/LoadAndSavingTeams.h"
#include "platform/Application.h"
#include "platform/DateTime.h"
#include "platform/Log.h"
#include "services/LanguageController.h"
#include "ui/ScreenController.h"
#include "ui/ViewStack.h"
#include "ui/device/ShareSheetView.h"

namespace {

constexpr double BUILD_PACKAGE_WAIT_TIME = 0.1;  ///< Seconds between two files.
constexpr int BEST_TEAMS_PER_COUNTRY = 3;
constexpr int BEST_TEAMS_EXTRA_MAX = 7;
constexpr int BEST_TEAMS_EXTRA_LEVEL_MIN = 90;
const std::string BEST_TEAMS_CONFEDERATION = "UEFA";

/// The loading view for as long as it lives, so that it also goes when the builder is stopped halfway.
struct LoadingCover {
    LoadingCover() { Screens().ShowLoadingView("EDITOR_CREATING_PACKAGES"); }
    LoadingCover(const LoadingCover&) = delete;
    ~LoadingCover() { Screens().HideLoadingView(); }
};

std::string PackageName(const std::string& code) {
    return code + " " + DateTime::Now().ToString("yyMM") + " PT";
}

std::string TeamsOf(int count, const std::string& place) {
    return std::to_string(count) + " equipas de " + place;
}

}  // namespace

void EditTeamsView::CreatePackagesButton() {
    if (!buildingPackages) {
        routines.Start(CreateCountryPackages());
    }
}

ClubsToSend EditTeamsView::TeamsIn(int country, int region) const {
    const std::vector<DbTeam>& teams = TeamsBase().AllTeams;
    std::vector<int> clubs;
    for (int i = 0; i < std::ssize(teams); ++i) {
        if (teams[i].CountryIndex() == country && (region < 0 || teams[i].RegionIndex() == region)) {
            clubs.push_back(i);
        }
    }
    return {teams, std::move(clubs)};
}

std::vector<int> EditTeamsView::BestTeamsIn(int country) const {
    std::vector<int> clubs;
    for (const DbTeams::SortedTeam& entry : TeamsBase().GetTeamsSorted(country, -1, true)) {
        const DbTeam& club = TeamsBase().AllTeams[entry.index];
        const bool isBest = std::ssize(clubs) < BEST_TEAMS_PER_COUNTRY ||
                            (std::ssize(clubs) < BEST_TEAMS_PER_COUNTRY + BEST_TEAMS_EXTRA_MAX &&
                             club.level >= BEST_TEAMS_EXTRA_LEVEL_MIN);
        if (isBest) {
            clubs.push_back(entry.index);
        }
    }
    return clubs;
}

Routine EditTeamsView::SendPackageQuietly(ClubsToSend clubs, std::string fileName, std::string title,
                                          std::string description) {
    const bool sent =
        co_await SendPackage(std::move(clubs), std::move(fileName), std::move(title), std::move(description));
    // A desktop has no share sheet of its own, and a sheet for each of a few hundred files helps nobody.
    if (const auto sheet = ViewStack::instance->Find<ShareSheetView>()) {
        sheet->Close();
    }
    packagesCounter += sent ? 1 : 0;
}

Routine EditTeamsView::CreateCountryPackages() {
    buildingPackages = true;
    packagesCounter = 0;
    std::optional<LoadingCover> cover(std::in_place);
    // The descriptions give the tallies, which must be those of the clubs that go out.
    LoadAndSavingTeams::instance->RedoNumberOfTeams(TeamsBase());
    // The cover keeps the clubs as they are while the files are written from them.
    std::vector<int> best;
    for (const DbCountries::SortedCountry& entry : Countries().GetCountriesSorted(false)) {
        if (entry.country->confederationCode.find(BEST_TEAMS_CONFEDERATION) == std::string::npos) {
            continue;
        }
        Log::Info("Country {0}: {1} - Confederation: {2}", entry.code, entry.name, entry.country->confederationCode);
        for (const int index : BestTeamsIn(entry.index)) {
            const DbTeam& club = TeamsBase().AllTeams[index];
            Log::Info("Country {0}: Team {1} = {2} - {3}", entry.code, club.teamID, club.shortName, club.level);
            best.push_back(index);
            Log::Info("Adding to bestTeams: {0}, Total Count: {1}", club.shortName, best.size());
        }
    }
    if (!best.empty()) {
        co_await SendPackageQuietly(
            {TeamsBase().AllTeams, std::move(best)}, PackageName(BEST_TEAMS_CONFEDERATION + " Best Teams"),
            BEST_TEAMS_CONFEDERATION + " Best Teams", "3 best teams of each country + 7 teams with 90+ level");
        co_await Seconds(BUILD_PACKAGE_WAIT_TIME);
    }
    for (const DbCountries::SortedCountry& entry : Countries().GetCountriesSorted(false)) {
        const DbCountry& country = *entry.country;
        co_await SendPackageQuietly(TeamsIn(entry.index, -1), PackageName(country.code), entry.name,
                                    TeamsOf(country.numberOfTeams, entry.name));
        co_await Seconds(BUILD_PACKAGE_WAIT_TIME);
        if (!country.CanSearchByRegion() || !country.packagesByRegion) {
            continue;
        }
        for (int i = 0; i < std::ssize(country.regions); ++i) {
            const DbRegion& region = country.regions[i];
            if (region.numberOfTeams == 0) {
                continue;
            }
            co_await SendPackageQuietly(TeamsIn(entry.index, i), PackageName(country.code + "-" + region.code),
                                        entry.name + " - " + region.fullName,
                                        TeamsOf(region.numberOfTeams, region.fullName + " (" + entry.name + ")"));
            co_await Seconds(BUILD_PACKAGE_WAIT_TIME);
        }
    }
    cover.reset();
    buildingPackages = false;
    Screens().ShowDialogPopUp("EDITOR_FILE_SAVED_TITLE", Translate("EDITOR_FILE_SAVED_TEXT", packagesCounter,
                                                                   Application::instance->folders.data.string()));
}
