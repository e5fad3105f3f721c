/*
 * Puts the pairs of a search into words and lists them under a yes-or-no question. The texts rest
 * on the summaries taken during the search, so a club changed since then is described as it was;
 * only the names of countries and regions are looked up afresh. The row maker shares ownership of
 * the search, which keeps the summaries alive for rows made late.
 */
#include "editor/import/DuplicatesView.h"

#include "model/database/LoadAndSavingTeams.h"
#include "services/LanguageController.h"

namespace {

using DuplicateTeamsCleaner::ClubSummary;

constexpr std::string_view TEAM_VERSION_DISPLAY_FORMAT = "dd/MM/yyyy";
const std::string NO_TEAM_VERSION = "?";

std::string TeamVersionDisplay(const ClubSummary& club) {
    const std::optional<DateTime> date = DateTime::Parse(club.teamVersion, DbTeam::TEAM_VERSION_FORMAT);
    return date ? date->ToString(TEAM_VERSION_DISPLAY_FORMAT) : NO_TEAM_VERSION;
}

std::string PlaceDescription(const ClubSummary& club) {
    const DbCountries& countries = LoadAndSavingTeams::instance->countries;
    const DbCountry* country = countries.CountryAt(club.countryIndex);
    // An index that leads to no country falls back on the bare country code.
    if (!country) {
        return club.countryCode;
    }
    const DbRegion* region = countries.RegionAt(club.countryIndex, club.regionIndex);
    const bool isNamed = region && region->code != LoadAndSavingTeams::OTHER_REGION_CODE;
    return isNamed ? country->Name() + ", " + region->fullName : country->Name();
}

}  // namespace

std::string PairDescription(const ClubSummary& kept, const ClubSummary& removed) {
    return Translate("EDITOR_DUPLICATES_PAIR", kept.shortName, PlaceDescription(kept), TeamVersionDisplay(kept),
                     kept.players, TeamVersionDisplay(removed), removed.players);
}

void DuplicatesView::Initialize(const std::string& text, Found found, Action yesAction, Action noAction) {
    Set("text", text);
    SetRows("pairs", found->summaries.size(), [found](int index) {
        const auto& [kept, removed] = found->summaries[index];
        return Row{{"text", PairDescription(kept, removed)}};
    });
    Set("Answer", [this, yesAction, noAction](bool yes) {
        // The question goes first, since either answer may open a view or dialog of its own.
        Close();
        RunIfSet(yes ? yesAction : noAction);
    });
}
