#include "editor/import/ImportReview.h"

#include <algorithm>
#include <map>
#include <set>

#include "editor/import/ImportFootprint.h"
#include "editor/import/TeamsMerge.h"
#include "model/database/LoadAndSavingTeams.h"
#include "model/database/TeamsRecount.h"
#include "platform/Application.h"
#include "platform/FrameClock.h"
#include "platform/Log.h"
#include "platform/Memory.h"
#include "services/LanguageController.h"

namespace {

using Status = TeamsResolution::Status;

/// Of the progress: the reckoning of what the merge would make, before the merge, and the recount after it.
constexpr float RECKONING_SHARE = 0.2F;
constexpr float RECOUNT_SHARE = 0.1F;
constexpr float MERGE_SHARE = 1 - RECKONING_SHARE - RECOUNT_SHARE;

/// The club's country and, when that lists its clubs by region, its region.
std::vector<DbArea*> AreasOf(const DbTeam& team, DbCountries& countries) {
    if (team.CountryIndex() < 0) {
        return {};
    }
    DbCountry& country = countries.allCountries[team.CountryIndex()];
    if (country.CanSearchByRegion() && team.RegionIndex() >= 0) {
        return {&country, &country.regions[team.RegionIndex()]};
    }
    return {&country};
}

}  // namespace

ImportReview::ImportReview()
    : store(*LoadAndSavingTeams::instance), resolutions(LoadTeamsConflicts::instance->teamsResolution) {}

void ImportReview::Begin() {
    store.RedoValidTeamFlags(true);
    store.RedoNumberOfTeams(true);
    SetTicked(Scope(), false);
    if (store.isAppUpdate) {
        PreSelectCountriesAndRegions();
    }
}

const DbTeam& ImportReview::IncomingTeam(int index) const {
    return store.teamsUpdate.AllTeams.at(Resolution(index).teamsUpdateIndex);
}

const DbTeam& ImportReview::LocalTeam(int index) const {
    return store.teams.AllTeams.at(Resolution(index).teamsIndex);
}

std::vector<int> ImportReview::ResolutionsIn(Scope scope) const {
    std::vector<int> indexes;
    for (int i = 0; i < std::ssize(resolutions); ++i) {
        const DbTeam& team = IncomingTeam(i);
        if ((scope.countryIndex == -1 || team.CountryIndex() == scope.countryIndex) &&
            (scope.regionIndex == -1 || team.RegionIndex() == scope.regionIndex)) {
            indexes.push_back(i);
        }
    }
    return indexes;
}

ImportReview::Tally ImportReview::Count(Scope scope) const {
    Tally tally;
    for (const int index : ResolutionsIn(scope)) {
        ++tally.total;
        tally.ticked += resolutions[index].isVerifiedToChange ? 1 : 0;
    }
    return tally;
}

int ImportReview::CountTickedCountries() const {
    std::set<std::string_view> codes;
    for (int i = 0; i < std::ssize(resolutions); ++i) {
        if (resolutions[i].isVerifiedToChange) {
            codes.insert(IncomingTeam(i).countryCode);
        }
    }
    return static_cast<int>(codes.size());
}

bool ImportReview::HasChanges() const {
    return std::ranges::any_of(resolutions, [](const TeamsResolution& resolution) {
        return resolution.isVerifiedToChange && resolution.status != Status::Same;
    });
}

bool ImportReview::IsAllDowngrade() const {
    return std::ranges::count(resolutions, Status::Downgrade, &TeamsResolution::status) == std::ssize(resolutions);
}

void ImportReview::SetTicked(int index, bool ticked) {
    TeamsResolution& resolution = resolutions.at(index);
    resolution.isVerifiedToChange = ticked || resolution.status == Status::Same;
}

void ImportReview::SetTicked(Scope scope, bool ticked) {
    for (const int index : ResolutionsIn(scope)) {
        SetTicked(index, ticked);
    }
}

void ImportReview::KeepBoth(int index) {
    TeamsResolution& resolution = resolutions.at(index);
    resolution.status = Status::New;
    DbTeam& incoming = store.teamsUpdate.AllTeams.at(resolution.teamsUpdateIndex);
    if (store.teams.AlreadyHasThisTeamID(incoming.teamID)) {
        incoming.TakeNewTeamID();
    }
}

std::vector<TeamsMerge::Clash> ImportReview::Clashes() const {
    return TeamsMerge::FindClashes(store.teams, store.teamsUpdate, *LoadTeamsConflicts::instance);
}

/// A club whose country the game does not know is left unticked, and the clubs after it are still looked at: were the
/// pass to end there, every later club would come unticked by the mere order of the file, and an apply would record
/// them as refused.
void ImportReview::PreSelectCountriesAndRegions() {
    for (int i = 0; i < std::ssize(resolutions); ++i) {
        const Status status = resolutions[i].status;
        if (status == Status::New || status == Status::Updated) {
            SetTicked(i, std::ranges::any_of(AreasOf(IncomingTeam(i), store.countries), &DbArea::preSelected));
        }
    }
}

/// An area is pre-selected next time when a club of it was taken and, in an application update, none was refused.
void ImportReview::SavePreSelectedCountryAndRegion() {
    std::map<DbArea*, bool> decisions;
    for (int i = 0; i < std::ssize(resolutions); ++i) {
        for (DbArea* area : AreasOf(IncomingTeam(i), store.countries)) {
            if (resolutions[i].isVerifiedToChange) {
                decisions.try_emplace(area, true);
            } else if (store.isAppUpdate) {
                decisions[area] = false;
            }
        }
    }
    for (const auto& [area, preSelected] : decisions) {
        area->preSelected = preSelected;
    }
}

/// The text of a refusal: empty when the store saves what the merge would leave.
std::string ImportReview::Refusal(const TeamFile::Footprint& footprint) const {
    const std::string_view limit = TeamFile::LimitPassed(footprint, resultLimits);
    if (limit.empty()) {
        return {};
    }
    const auto [asked, most] = TeamFile::PassedFigures(footprint, resultLimits);
    return Translate("IMPORT_REFUSED_TEXT", Translate(limit, asked, most));
}

Routine ImportReview::UpdateSelectedTeams(ProgressAction showProgress) {
    // All of it goes on while the window is in the background, as the save after it does: the player may come back at
    // any moment, and nothing of it may then hold the window still.
    const std::shared_ptr<void> goingOn = Application::instance->KeepFramesRunning();
    refusal.clear();
    {
        ImportFootprint footprint(store.teams, store.teamsUpdate, *LoadTeamsConflicts::instance);
        for (FrameShare share; footprint.Step();) {
            if (share.IsUsedUp()) {
                showProgress(RECKONING_SHARE * footprint.PercentDone());
                co_await NextFrame();
                share = FrameShare();
            }
        }
        refusal = Refusal(footprint.Result());
        if (!refusal.empty()) {
            Log::Warning("An import was turned away: {}", refusal);
            co_return;
        }
    }
    SavePreSelectedCountryAndRegion();  // Before the ticked clubs leave the incoming ones.
    while (store.IsMakingText()) {
        co_await NextFrame();  // The clubs change in place.
    }
    std::shared_ptr<void> hold = store.HoldSaves();  // No save may write half an import.
    TeamsMerge merge(store.teams, store.teamsUpdate, *LoadTeamsConflicts::instance);
    for (FrameShare share; merge.Step();) {
        if (share.IsUsedUp()) {
            showProgress(RECKONING_SHARE * 100 + MERGE_SHARE * merge.PercentDone());
            co_await NextFrame();
            share = FrameShare();
        }
    }
    co_await NextFrame();
    clubsAdded = merge.ClubsAdded();
    clubsReplaced = merge.ClubsReplaced();
    store.teams.appVersion = Application::Version();
    if (store.isAppUpdate) {
        store.teams.isFullyUpdated = std::ranges::all_of(resolutions, &TeamsResolution::isVerifiedToChange);
    }
    // The flags and counters are redone behind the progress, and the save that holds them waits for them: until this
    // routine ends, nothing else reads the store.
    TeamsRecount recount(store.teams, store.countries);
    for (FrameShare share; recount.Step();) {
        if (share.IsUsedUp()) {
            showProgress((RECKONING_SHARE + MERGE_SHARE) * 100 + RECOUNT_SHARE * recount.PercentDone());
            co_await NextFrame();
            share = FrameShare();
        }
    }
    store.SaveTeams();
    hold.reset();
    Memory::GiveBackFreed();
    // The import is done when its clubs are on disk, or the player has been told why they are not.
    co_await Until([this] { return !store.IsSaving(); });
}
