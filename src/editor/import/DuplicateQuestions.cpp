// The duplicate cleaner's dialogs.

#include <unordered_map>

#include "editor/import/DuplicateTeamsCleaner.h"
#include "model/database/LoadAndSavingTeams.h"
#include "services/LanguageController.h"
#include "ui/ScreenController.h"
#include "ui/dialogs/ScrollableTextView.h"

namespace {

using DuplicateTeamsCleaner::DuplicatePair;
using Pairs = std::vector<DuplicatePair>;

const std::string TITLE = "EDITOR_DUPLICATES_TITLE";
constexpr std::string_view TEAM_VERSION_DISPLAY_FORMAT = "dd/MM/yyyy";
const std::string NO_TEAM_VERSION = "?";

std::string TeamVersionDisplay(const DbTeam& team) {
    const std::optional<DateTime> date = DateTime::Parse(team.teamVersion, DbTeam::TEAM_VERSION_FORMAT);
    return date ? date->ToString(TEAM_VERSION_DISPLAY_FORMAT) : NO_TEAM_VERSION;
}

std::string PlaceDescription(const DbTeam& team) {
    const DbCountries& countries = LoadAndSavingTeams::instance->countries;
    const DbCountry* country = countries.CountryAt(team.CountryIndex());
    if (!country) {
        return team.countryCode;
    }
    const DbRegion* region = countries.RegionAt(team.CountryIndex(), team.RegionIndex());
    const bool isNamed = region && region->code != LoadAndSavingTeams::OTHER_REGION_CODE;
    return isNamed ? country->Name() + ", " + region->fullName : country->Name();
}

/// The clubs by their IDs, the first of each ID: looked up once for each of the many pairs.
using ClubsByID = std::unordered_map<std::string_view, const DbTeam*>;

ClubsByID IndexByID(const DbTeams& teams) {
    ClubsByID clubs;
    for (const DbTeam& team : teams.AllTeams) {
        clubs.try_emplace(team.teamID, &team);
    }
    return clubs;
}

std::string PairDescription(const DuplicatePair& pair, const ClubsByID& clubs) {
    static const DbTeam none;
    const auto find = [&clubs](const std::string& id) {
        const auto found = clubs.find(id);
        return found == clubs.end() ? &none : found->second;
    };
    const DbTeam& kept = *find(pair.keptTeamID);
    const DbTeam& removed = *find(pair.removedTeamID);
    return Translate("EDITOR_DUPLICATES_PAIR", kept.shortName, PlaceDescription(kept), TeamVersionDisplay(kept),
                     kept.players.size(), TeamVersionDisplay(removed), removed.players.size());
}

void RemoveAndReport(const Pairs& pairs, const Action& onTeamsChanged) {
    LoadAndSavingTeams& store = *LoadAndSavingTeams::instance;
    const int count = DuplicateTeamsCleaner::RemoveDuplicates(store.teams, pairs);
    Screens().ShowInfoPopUp(TITLE, Translate("EDITOR_DUPLICATES_REMOVED", count), onTeamsChanged);
    store.CommitTeams();  // Last, so that a failure's message comes to lie on top.
}

void AskPair(const Pairs& pairs, std::size_t index, const Pairs& accepted, const Action& onTeamsChanged) {
    if (index == pairs.size()) {
        if (!accepted.empty()) {
            RemoveAndReport(accepted, onTeamsChanged);
        }
        return;
    }
    Pairs withThisPair = accepted;
    withThisPair.push_back(pairs[index]);
    const auto accept = [=] { AskPair(pairs, index + 1, withThisPair, onTeamsChanged); };
    const auto decline = [=] {
        DuplicateTeamsCleaner::Decline({pairs[index]});
        AskPair(pairs, index + 1, accepted, onTeamsChanged);
    };
    const ClubsByID clubs = IndexByID(LoadAndSavingTeams::instance->teams);
    Screens().ShowDialogPopUp(TITLE, Translate("EDITOR_DUPLICATES_PAIR_QUESTION", PairDescription(pairs[index], clubs)),
                              accept, decline);
}

void AskChooseOneByOne(const Pairs& pairs, const Action& onTeamsChanged) {
    Screens().ShowDialogPopUp(
        TITLE, "EDITOR_DUPLICATES_ONE_BY_ONE", [=] { AskPair(pairs, 0, {}, onTeamsChanged); },
        [=] { DuplicateTeamsCleaner::Decline(pairs); });
}

}  // namespace

void DuplicateTeamsCleaner::CheckAndAsk(bool includeDeclined, Action onTeamsChanged, bool showWhenNoneFound) {
    if (!LoadAndSavingTeams::instance) {
        return;
    }
    const Pairs pairs = FindDuplicates(LoadAndSavingTeams::instance->teams, includeDeclined);
    if (pairs.empty()) {
        if (showWhenNoneFound) {
            Screens().ShowInfoPopUp(TITLE, std::string("EDITOR_DUPLICATES_NONE"));
        }
        return;
    }
    std::string text = Translate("EDITOR_DUPLICATES_TEXT", pairs.size());
    const ClubsByID clubs = IndexByID(LoadAndSavingTeams::instance->teams);
    for (const DuplicatePair& pair : pairs) {
        text += "\n\n" + PairDescription(pair, clubs);
    }
    Screens().ShowScrollableText(
        Translate(TITLE), text, [=] { RemoveAndReport(pairs, onTeamsChanged); },
        [=] { AskChooseOneByOne(pairs, onTeamsChanged); });
}
