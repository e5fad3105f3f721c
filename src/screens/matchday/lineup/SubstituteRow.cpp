/*
 * Turns a player, or an empty spot, into the fields of a line-up row, with one icon for what
 * happened to him in the match.
 */
#include "screens/matchday/lineup/SubstituteRow.h"

#include "model/player/Player.h"
#include "ui/PlayerIcons.h"

namespace {

// Only the gravest event shows: a sending-off hides an injury, and an injury hides a booking. Sent
// off with 1 yellow card gives the red card icon, with 2 the second-yellow one.
std::string EventIcon(const PlayerMatch& record) {
    if (record.sentOff) {
        return GetSprite(record.YellowCards() < 2 ? MatchEventType::RedCard : MatchEventType::SecondYellowCard);
    }
    if (record.injured) {
        return GetSprite(MatchEventType::Injury);
    }
    return record.YellowCards() > 0 ? GetSprite(MatchEventType::YellowCard) : "";
}

}  // namespace

Row SubstituteRow(const Player* player) {
    return {{"name", player ? player->GetName() : ""},
            {"position", player ? player->PositionCode() : ""},
            {"positionColor", player ? player->PositionColor() : Color()},
            {"skill", player ? std::to_string(player->skill) : ""},
            {"eventIcon", player ? EventIcon(player->playerMatch) : ""},
            {"alert", ""},
            {"alertColor", Color()}};
}
