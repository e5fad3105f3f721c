#pragma once

#include <string>

#include "model/match/MatchTypes.h"

class Player;
class Team;

/// One line of a match report: a goal, a card, an injury, a substitution or a shoot-out kick.
struct MatchEvent {
    static constexpr int NO_SCORE = -1;

    MatchEventType eventType = MatchEventType::Goal;
    int gameTime = 0;  ///< The minute.
    Team* team = nullptr;
    Player* player = nullptr;
    int goalsHome = NO_SCORE;  ///< The score right after it; none for substitutions and announced takers.
    int goalsAway = NO_SCORE;
    bool isHome = false;

    bool ShowGoals() const;
    /// Everything but substitutions shows in a match row.
    bool Printable() const;
    /// With colour codes the text is markup, coloured for the home or the away side.
    std::string GetGoalsDescription(bool useEventColorCodes) const;
    std::string GetTextDescription(bool useEventColorCodes, bool includeGameTime) const;
    /// How a penalty kick went: "Saved!".
    static std::string GetKickDescription(MatchEventType result);

    void Serialize(auto& archive) {
        archive("eventType", eventType);
        archive("gameTime", gameTime);
        archive("team", team);
        archive("player", player);
        archive("goalsHome", goalsHome);
        archive("goalsAway", goalsAway);
        archive("isHome", isHome);
    }
};
