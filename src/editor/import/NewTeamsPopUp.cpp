/*
 * Walks the player through the matched clubs of an import and hands what he ticks to the applying.
 * One scope of country and region decides whether countries, regions or clubs are listed; going in
 * or back only changes that scope. The ticks live in the review, so each change goes there first
 * and the rows are then rebuilt from it. The team card decides about the same clubs through
 * NewTeamRow, which ends in the same Tick. Confirming asks first, then applies in a coroutine that
 * closes the pop-up unless the review refuses.
 */
#include "editor/import/NewTeamsPopUp.h"

#include <ranges>

#include "editor/cards/TeamInfoView.h"
#include "editor/import/DuplicateTeamsCleaner.h"
#include "editor/import/ImportFlow.h"
#include "model/GameConstants.h"
#include "model/database/LoadAndSavingTeams.h"
#include "platform/Enums.h"
#include "platform/Text.h"
#include "services/LanguageController.h"
#include "ui/ScreenController.h"

namespace {

using Status = TeamsResolution::Status;

LoadAndSavingTeams& Store() {
    return *LoadAndSavingTeams::instance;
}

// Serves both kinds of row: where no region is found for the scope, the country's name is given.
// The country's index must be a valid one, as its record is used without a test.
std::string AreaName(ImportReview::Scope area) {
    const DbRegion* region = Store().countries.RegionAt(area.countryIndex, area.regionIndex);
    return region ? region->fullName : Store().countries.CountryAt(area.countryIndex)->Name();
}

std::string AreaFlag(ImportReview::Scope area) {
    return area.regionIndex < 0 ? Store().countries.GetCountryFlag(area.countryIndex)
                                : Store().countries.GetRegionFlag(area.countryIndex, area.regionIndex);
}

}  // namespace

// The review begins before the first Show, because filling the rows already asks it for tallies
// and resolutions.
void NewTeamsPopUp::Initialize(Action closeAction) {
    onClose = std::move(closeAction);
    review.Begin();
    Set("ConfirmChanges", [this] { ConfirmChanges(); });
    Set("CloseButton", [this] { CloseButton(); });
    Show(Scope());
}

// Forgets which club each row was showing, but not the ticks. After coming back, an unticked
// conflict therefore shows the local club again and a ticked one the incoming club. The jump to
// the top comes last, when the rows of the new scope are in place.
void NewTeamsPopUp::Show(Scope newScope) {
    scope = newScope;
    showsLocalTeam.clear();
    ResetView();
    GoToPosition(ShowsTeams() ? "teams" : "areas", 0);
}

// Sets both lists each time. The one that does not belong to the scope gets no rows, so nothing of
// the previous scope stays behind.
void NewTeamsPopUp::ResetView() {
    const bool inCountry = scope.countryIndex >= 0;
    Set({{"header", Translate(Store().isAppUpdate ? "EDITOR_TEAMS_UPDATE_CONTENT" : "EDITOR_TEAMS_FILE_CONTENT")},
         {"place", inCountry ? PlaceName() : Translate("IMPORT_OPEN_COUNTRY")},
         {"inCountry", inCountry},
         {"showsTeams", ShowsTeams()},
         {"selectAll", TickOf(scope)},
         {"canApply", review.HasChanges()},
         {"totalCountriesAndTeams",
          Translate("GEN_TEAMS_COUNTRIES_SELECTED", review.CountTickedCountries(), review.Count({}).ticked)}});
    SetRows("areas", Areas(), [this](Scope area) { return AreaRow(area); });
    SetRows("teams", ShowsTeams() ? review.ResolutionsIn(scope) : std::vector<int>(),
            [this](int index) { return TeamRow(index); });
}

// The clubs are listed once a region is open, or at once in a country that cannot be searched by
// region. The list of countries has no country to look up, which gives false.
bool NewTeamsPopUp::ShowsTeams() const {
    const DbCountry* country = Store().countries.CountryAt(scope.countryIndex);
    return country && (scope.regionIndex >= 0 || !country->CanSearchByRegion());
}

std::string NewTeamsPopUp::PlaceName() const {
    const std::string country = AreaName({scope.countryIndex});
    return scope.regionIndex < 0 ? country : country + " · " + AreaName(scope);
}

/// The countries, or the open country's regions, that have incoming clubs.
std::vector<ImportReview::Scope> NewTeamsPopUp::Areas() const {
    std::vector<Scope> areas;
    if (scope.countryIndex < 0) {
        for (const DbCountries::SortedCountry& country : Store().countries.GetCountriesSorted(false)) {
            areas.push_back({country.index});
        }
    } else if (!ShowsTeams()) {
        const std::vector<DbRegion>& regions = Store().countries.CountryAt(scope.countryIndex)->regions;
        for (int i = 0; i < std::ssize(regions); ++i) {
            // During the review these counts are of the incoming clubs, so a region without any is
            // left out. The position in the full list is kept, as it is the region's index in the
            // scope.
            if (regions[i].numberOfTeams > 0) {
                areas.push_back({scope.countryIndex, i});
            }
        }
    }
    return areas;
}

// A box with three states: 0 of 10 ticked sets neither flag, 3 of 10 sets "some" and 10 of 10 sets
// "all".
Row NewTeamsPopUp::TickOf(Scope area) {
    const ImportReview::Tally tally = review.Count(area);
    return {{"all", tally.ticked == tally.total},
            {"some", tally.ticked > 0 && tally.ticked < tally.total},
            {"count", fmt::format("{0}/{1}", tally.ticked, tally.total)},
            {"toggle", [this, area](bool ticked) {
                 for (const int index : review.ResolutionsIn(area)) {
                     review.SetTicked(index, ticked);
                     // Set for unticking too, as when a single row is toggled: the row goes on
                     // showing the incoming club, which the player has just decided about.
                     showsLocalTeam[index] = false;
                 }
                 // Once after the loop rather than through Tick, which would rebuild all the rows
                 // for each club.
                 ResetView();
             }}};
}

Row NewTeamsPopUp::AreaRow(Scope area) {
    return TickOf(area)
        .Set("name", AreaName(area))
        .Set("flag", AreaFlag(area))
        .Set("canTick", area.regionIndex >= 0)
        .Set("press", [this, area] { Show(area); });
}

Row NewTeamsPopUp::TeamRow(int index) {
    const TeamsResolution& resolution = review.Resolution(index);
    // Until the player decides, a row that would cost him something shows the club he has.
    const bool isAtRisk = resolution.status == Status::Conflict || resolution.status == Status::Downgrade;
    // No entry and an entry of false differ. A conflict never touched shows the local club, while
    // one ticked and unticked again in its row keeps showing the incoming club.
    const auto decided = showsLocalTeam.find(index);
    const bool showLocal =
        decided != showsLocalTeam.end() ? decided->second : isAtRisk && !resolution.isVerifiedToChange;
    // The local club is asked for only where there is one: a New resolution is not at risk, and
    // Tick never stores true for it.
    const DbTeam& team = showLocal ? review.LocalTeam(index) : review.IncomingTeam(index);
    const DbCountry* country = Store().countries.CountryAt(team.CountryIndex());
    const bool hasRegions = country && !country->regions.empty();
    // The status name is part of the translation key, so Conflict looks for
    // IMPORT_STATUS_CONFLICT. Renaming a status needs its text renamed too.
    const std::string status = Text::ToUpper(EnumName(resolution.status));

    Row row{{"name", Text::Left(team.shortName, TEAM_FULL_NAME_LENGTH_MAX)},
            {"countryFlag", Store().countries.GetCountryFlag(team.CountryIndex())},
            {"regionFlag", hasRegions ? Store().countries.GetRegionFlag(team.CountryIndex(), team.RegionIndex()) : ""},
            {"status", Translate("IMPORT_STATUS_" + status)},
            {"statusName", EnumName(resolution.status)},
            {"ticked", resolution.isVerifiedToChange},
            {"canTick", resolution.status != Status::Same},
            {"toggle", [this, index](bool ticked) { Tick(index, ticked, false); }}};
    if (resolution.status != Status::Same) {
        row.Set("press", [this, index] { OpenConflictTeamInfoView(index); });
    }
    return row;
}

void NewTeamsPopUp::Tick(int index, bool ticked, bool showLocal) {
    review.SetTicked(index, ticked);
    // A new club has no local one to show, whatever the caller asks for.
    showsLocalTeam[index] = showLocal && review.Resolution(index).status != Status::New;
    ResetView();
}

void NewTeamsPopUp::OpenConflictTeamInfoView(int index) {
    ZubView::OpenWith<TeamInfoView>([this, index](TeamInfoView& card) {
        card.InitializeInConflitMode({.review = this, .teamResolutionIndex = index});
    });
}

// Goes up one level: from a region to its country, from a country to the list of countries, and
// from there to the question about discarding.
void NewTeamsPopUp::BackPressed() {
    if (scope.countryIndex < 0) {
        CloseButton();
    } else {
        Show(scope.regionIndex >= 0 ? Scope{scope.countryIndex} : Scope());
    }
}

void NewTeamsPopUp::ConfirmChanges() {
    if (!review.HasChanges()) {  // Nothing ticked: there is nothing to import, and no question about it.
        return;
    }
    const Action apply = WhileOpen([this] { routines.Start(UpdateSelectedTeams()); });
    const std::vector<TeamsMerge::Clash> clashes = review.Clashes();
    if (clashes.empty()) {
        Screens().ShowDialogPopUp("UPDATE_TEAMS_CONFIRM_TITLE", "UPDATE_TEAMS_CONFIRM_TEXT", apply, {});
        return;
    }
    // Nothing that was ticked is dropped, but the player learns first where it goes.
    std::string text = Translate("UPDATE_TEAMS_CONFIRM_TEXT") + "\n\n" + Translate("UPDATE_TEAMS_CLASH_TEXT");
    for (const TeamsMerge::Clash& clash : clashes) {
        std::vector<std::string> besides;
        // The first resolution of a clash has its own place in the line and the others are joined
        // behind it. With resolutions 4, 7 and 9, club 4 is named alone and 7 and 9 form the list.
        for (const int index : clash.resolutions | std::views::drop(1)) {
            besides.push_back(review.IncomingTeam(index).shortName);
        }
        text += "\n\n" + Translate("UPDATE_TEAMS_CLASH_LINE", Store().teams.AllTeams.at(clash.teamsIndex).shortName,
                                   review.IncomingTeam(clash.resolutions.front()).shortName, Text::Join(besides, ", "));
    }
    Screens().ShowScrollableText(Translate("UPDATE_TEAMS_CONFIRM_TITLE"), text, apply, {});
}

Routine NewTeamsPopUp::UpdateSelectedTeams() {
    // Rows point into the local clubs, which are about to be reordered.
    Show(Scope());
    // The review is bound by its address, so this pop-up has to stay alive until the applying has
    // ended.
    co_await RunWithProgress("IMPORT_APPLYING", std::bind_front(&ImportReview::UpdateSelectedTeams, &review));
    if (!review.refusal.empty()) {  // Nothing changed: the player may tick fewer clubs.
        Screens().ShowInfoPopUp("IMPORT_REFUSED_TITLE", review.refusal);
        co_return;
    }
    // Must be set before Close, which would otherwise have the clubs counted again.
    countsAreLocal = true;  // The applying counted the local clubs as it saved them.
    // After a failed save its message says why the clubs are not on disk yet, and nothing may lie over it.
    if (Store().LastSaveFailure() == LoadAndSavingTeams::SaveFailure::None) {
        Screens().ShowToastMessage("IMPORT_DONE_TEXT",
                                   {std::to_string(review.clubsAdded), std::to_string(review.clubsReplaced)});
    }
    Close();
    DuplicateTeamsCleaner::CheckAndAsk(false, onClose, false);
}

void NewTeamsPopUp::CloseButton() {
    const auto discard = [this] {
        Store().AppUpdateDiscarded(review.IsAllDowngrade());
        Close();
    };
    Screens().ShowDialogPopUp("CHANGES_DISCARD_TITLE", "CHANGES_DISCARD_TEXT", WhileOpen(discard), {});
}

// Leaving without applying has to restore the countries' counts, which are still those of the
// incoming clubs. The close action runs last, so that what it opens finds the local counts.
void NewTeamsPopUp::Close() {
    ZubView::Close();
    if (!countsAreLocal) {
        Store().RedoNumberOfTeams(false);
    }
    RunIfSet(onClose);
}

void NewTeamRow::ConfirmConflict() const {
    if (review) {
        review->Tick(teamResolutionIndex, true, false);
    }
}

// Unlike unticking in the list, this turns the row back to the local club, since that is the one
// the player chose to keep.
void NewTeamRow::NegateConflict() const {
    if (review) {
        review->Tick(teamResolutionIndex, false, true);
    }
}

void NewTeamRow::ChangeConflictToNewStatus() const {
    if (review) {
        // Comes before the tick, whose redraw then already shows the club as a new one.
        review->review.KeepBoth(teamResolutionIndex);
        ConfirmConflict();
    }
}

// With no resolutions, as after an application update that brought nothing new, the pop-up is
// skipped. The close action still runs, so whoever waits for it goes on either way.
void ScreenController::ShowConflictTeamsView() {
    if (LoadTeamsConflicts::instance->teamsResolution.empty()) {
        Store().FinishEmptyImport();
        RunIfSet(GetConflictsViewOnCloseAction());
    } else {
        ZubView::Open<NewTeamsPopUp>(GetConflictsViewOnCloseAction());
    }
}
