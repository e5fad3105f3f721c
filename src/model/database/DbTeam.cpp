#include "model/database/DbTeam.h"

#include <algorithm>
#include <unordered_set>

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

/// Up to so many IDs are looked for in a history one by one.
constexpr std::size_t FEW_IDS = 16;

/// The ID, then the former IDs but the one left out.
std::vector<std::string_view> Candidates(std::string_view id, const std::vector<std::string>& formerIDs,
                                         std::string_view leftOut) {
    std::vector<std::string_view> candidates{id};
    for (const std::string& former : formerIDs) {
        if (former != leftOut) {
            candidates.emplace_back(former);
        }
    }
    return candidates;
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
    // A history may hold a thousand IDs of one length, such as GUIDs: their last characters tell most apart at once.
    return std::ranges::any_of(previousTeamIDs, [id](const std::string& former) {
        return former.size() == id.size() && (id.empty() || former.back() == id.back()) && former == id;
    });
}

void DbTeam::RememberTeamID(std::string_view id) {
    RememberTeamIDs(id, {});
}

void DbTeam::RememberTeamIDs(std::string_view id, const std::vector<std::string>& formerIDs, std::string_view leftOut) {
    // The views point into the caller's strings, which stay where they are while the history changes.
    std::vector<std::string_view> fresh;
    if (formerIDs.size() < FEW_IDS) {  // A scan of the history for each costs less than a set of it.
        const auto isFresh = [&](std::string_view candidate) {
            return !HadTeamID(candidate) && std::ranges::find(fresh, candidate) == fresh.end();
        };
        for (const std::string_view candidate : Candidates(id, formerIDs, leftOut)) {
            if (isFresh(candidate)) {
                fresh.push_back(candidate);
            }
        }
    } else {
        std::unordered_set<std::string_view> known(previousTeamIDs.begin(), previousTeamIDs.end());
        for (const std::string_view candidate : Candidates(id, formerIDs, leftOut)) {
            if (known.insert(candidate).second) {
                fresh.push_back(candidate);
            }
        }
    }
    // Of the old IDs and the fresh ones in a row, the first stays and the oldest after it go.
    const std::size_t total = previousTeamIDs.size() + fresh.size();
    std::size_t surplus = total > PREVIOUS_TEAM_IDS_MAX ? total - PREVIOUS_TEAM_IDS_MAX : 0;
    if (surplus > 0 && previousTeamIDs.size() > 1) {
        const auto dropped = static_cast<std::ptrdiff_t>(std::min(surplus, previousTeamIDs.size() - 1));
        previousTeamIDs.erase(previousTeamIDs.begin() + 1, previousTeamIDs.begin() + 1 + dropped);
        surplus -= static_cast<std::size_t>(dropped);
    }
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        const bool isOrigin = i == 0 && previousTeamIDs.empty();
        if (!isOrigin && surplus > 0) {
            --surplus;
            continue;
        }
        previousTeamIDs.emplace_back(fresh[i]);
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
