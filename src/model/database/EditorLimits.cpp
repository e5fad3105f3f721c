/*
 * Answers whether one more club, player or logo still fits under the editor's limits, and changes
 * nothing itself.
 */
#include "model/database/EditorLimits.h"

#include <algorithm>

#include "model/database/DbTeams.h"

namespace EditorLimits {

bool MayAddTeam(const DbTeams& teams) {
    return teams.AllTeams.size() < TEAMS_MAX;
}

bool MayAddPlayer(const DbTeam& team) {
    return team.players.size() < PLAYERS_MAX;
}

bool MayTakeLogo(const DbTeams& teams, int teamIndex, const SharedBytes& logo) {
    const bool isThere = teamIndex >= 0 && teamIndex < std::ssize(teams.AllTeams);
    const std::size_t own = isThere ? teams.AllTeams[teamIndex].savedLogoBytes.size() : 0;
    // Taking off at most the total keeps this unsigned subtraction from wrapping round should the
    // count be smaller than the club's own logo.
    return teams.logoBytes - std::min(own, teams.logoBytes) + logo.size() <= LOGO_BYTES_MAX;
}

}  // namespace EditorLimits
