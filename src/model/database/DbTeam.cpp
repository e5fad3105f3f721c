#include "model/database/DbTeam.h"

#include <algorithm>

#include "model/GameConstants.h"
#include "model/database/LoadAndSavingTeams.h"
#include "model/database/LoadLogosAndShirts.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "services/util/Texts.h"

namespace {

const DbCountries& Countries() {
    static const DbCountries none;
    return LoadAndSavingTeams::instance ? LoadAndSavingTeams::instance->countries : none;
}

}  // namespace

int DbPlayer::CountryIndex() const {
    return countryCode.empty() ? -1 : Countries().FindCountryIndex(countryCode);
}

bool DbTeam::IsTeamValid() {
    const auto [keepers, fieldPlayers] = CountGKAndFieldPlayers();
    const int squadSize = keepers + fieldPlayers;
    const bool hasIdentity = !teamID.empty() && teamID != NO_TEAM_ID && !shortName.empty() && !longName.empty() &&
                             !coach.empty() && CountryIndex() >= 0;
    const bool hasSquad = squadSize >= PLAYERS_PER_TEAM_MIN && squadSize <= PLAYERS_PER_TEAM_MAX &&
                          keepers >= GOALKEEPERS_PER_TEAM_MIN && fieldPlayers >= FIELD_PLAYERS_PER_TEAM_MIN;
    isTeamValid = hasIdentity && hasSquad && level >= TEAM_INIT_SKILL_MIN && level <= TEAM_INIT_SKILL_MAX;
    return isTeamValid;
}

std::pair<int, int> DbTeam::CountGKAndFieldPlayers() const {
    const auto keepers = std::ranges::count(players, PlayerPosition::Keeper, &DbPlayer::position);
    return {static_cast<int>(keepers), static_cast<int>(std::ssize(players) - keepers)};
}

std::vector<std::pair<DbPlayer, int>> DbTeam::PlayersSorted() const {
    std::vector<std::pair<DbPlayer, int>> sorted;
    for (const DbPlayer& player : players) {
        sorted.emplace_back(player, static_cast<int>(sorted.size()));
    }
    std::ranges::stable_sort(
        sorted, {}, [](const auto& entry) { return std::pair(entry.first.position, Text::ToUpper(entry.first.name)); });
    return sorted;
}

bool DbTeam::HadTeamID(std::string_view id) const {
    return std::ranges::find(previousTeamIDs, id) != previousTeamIDs.end();
}

void DbTeam::RememberTeamID(const std::string& id) {
    if (!HadTeamID(id)) {
        previousTeamIDs.push_back(id);
    }
}

void DbTeam::TakeNewTeamID() {
    RememberTeamID(teamID);
    teamID = Random::NewGuid();
}

std::optional<std::int64_t> DbTeam::VersionNumber() const {
    return Util::ParseWholeNumber(teamVersion);
}

int DbTeam::CountryIndex() const {
    const DbCountry* hinted = Countries().CountryAt(countryIndex);
    if (!hinted || hinted->code != countryCode) {
        countryIndex = countryCode.empty() ? -1 : Countries().FindCountryIndex(countryCode);
    }
    return countryIndex;
}

int DbTeam::RegionIndex() const {
    const int country = CountryIndex();
    const DbRegion* hinted = Countries().RegionAt(country, regionIndex);
    if (!hinted || hinted->code != regionCode) {
        regionIndex = Countries().FindRegionIndex(country, regionCode);
    }
    if (regionIndex < 0) {
        regionIndex = Countries().FindRegionIndex(country, LoadAndSavingTeams::OTHER_REGION_CODE);
    }
    return regionIndex;
}

Picture DbTeam::Logo() const {
    // Asked while rows are drawn: the pixels are decoded beside the frames, and a damaged file found then is known.
    return Pictures::MayDecode(savedLogoBytes) ? Picture{{}, savedLogoBytes} : LoadLogosAndShirts::LoadLogo(*this);
}

Picture DbTeam::Shirt() const {
    return LoadLogosAndShirts::LoadShirt(*this).Or(LoadLogosAndShirts::StandardShirt());
}

bool DbTeam::HasShirtFile() const {
    return static_cast<bool>(LoadLogosAndShirts::LoadShirt(*this));
}

Picture DbTeam::GetLogoOrShirt() const {
    return Logo().Or(Shirt());
}

Color DbTeam::GetLogoOrShirtColor() const {
    return Logo() || HasShirtFile() ? Color{1, 1, 1, 1} : backColor;
}
