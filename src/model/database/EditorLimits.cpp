#include "model/database/EditorLimits.h"

#include "model/database/DbTeams.h"

namespace EditorLimits {

bool MayAddTeam(const DbTeams& teams) {
    return teams.AllTeams.size() < TEAMS_MAX;
}

bool MayAddPlayer(const DbTeam& team) {
    return team.players.size() < PLAYERS_MAX;
}

bool MayTakeLogo(const DbTeams& teams, int teamIndex, const std::vector<std::uint8_t>& logo) {
    std::size_t others = 0;
    for (int index = 0; index < std::ssize(teams.AllTeams); ++index) {
        others += index == teamIndex ? 0 : teams.AllTeams[index].savedLogoBytes.size();
    }
    return others + logo.size() <= LOGO_BYTES_MAX;
}

}  // namespace EditorLimits
