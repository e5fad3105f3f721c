// Changes to a side: swaps before a match, substitutions during it, and the computer's answer to losing a player.

#include "model/club/Team.h"
#include "model/match/Match.h"
#include "model/player/Player.h"

namespace {

constexpr int KEEPER_SPOT = 0;

}  // namespace

// Reads both players before writing either. An empty spot may leave a null in the bench or the
// unused list, which is then dropped, so indexes into those lists may no longer hold afterwards.
void Team::SubstitutePlayers(PlayerList player1List, PlayerList player2List, int player1Index, int player2Index) {
    Player* player1 = teamMatch.GetPlayer(player1List, player1Index);
    Player* player2 = teamMatch.GetPlayer(player2List, player2Index);
    teamMatch.SetPlayer(player1List, player1Index, player2);
    teamMatch.SetPlayer(player2List, player2Index, player1);
    teamMatch.substitutePlayers.RemoveNullPlayers();
    teamMatch.unusedPlayers.RemoveNullPlayers();
    ComputeAverageAttackDefence();
}

void Team::SubstitutePlayersInMatch(Match* match, PlayerList player1List, PlayerList player2List, int player1Index,
                                    int player2Index, int gameTime) {
    // A move within one list is a change of places and costs no substitution.
    if (player1List != player2List) {
        // The event empties the outgoing player's spot, so he reaches no list and cannot come back.
        RegisterSubstitutionEvents(match, teamMatch.GetPlayer(player1List, player1Index),
                                   teamMatch.GetPlayer(player2List, player2Index), player1List, gameTime);
        --teamMatch.numSubstitutionsAvailable;
    }
    // The outgoing player's spot is empty by now, so the swap puts a null on the newcomer's seat
    // and SubstitutePlayers removes it.
    SubstitutePlayers(player1List, player2List, player1Index, player2Index);
}

// The two lists may come in either order, so the one from the line-up is worked out as the player
// going off.
void Team::RegisterSubstitutionEvents(Match* match, Player* player1, Player* player2, PlayerList player1List,
                                      int gameTime) {
    const bool firstGoesOff = player1List == PlayerList::Selected;
    GenerateMatchEvent(match, MatchEventType::PlayerOut, firstGoesOff ? player1 : player2, gameTime);
    GenerateMatchEvent(match, MatchEventType::PlayerIn, firstGoesOff ? player2 : player1, gameTime);
}

// Without a player nothing is recorded, so filling an empty spot yields just a PlayerIn.
// Substitution events also change state: coming on marks the player as having played, going off
// clears his spot.
void Team::GenerateMatchEvent(Match* match, MatchEventType eventType, Player* player, int gameTime) {
    if (player == nullptr) {
        return;
    }
    match->eventList.push_back({.eventType = eventType,
                                .gameTime = gameTime,
                                .team = this,
                                .player = player,
                                .isHome = match->CheckTeamPlaysHome(this)});
    if (eventType == MatchEventType::PlayerIn) {
        player->playerMatch.played = true;
    } else if (eventType == MatchEventType::PlayerOut && teamMatch.IsInSelectedPlayers(player)) {
        teamMatch.SetPlayer(PlayerList::Selected, teamMatch.GetSelectedPlayerSpot(player), nullptr);
    }
}

void Team::ForcedSubstitutionByComputer(Match* match, int gameTime) {
    if (const int spot = teamMatch.GetFirstSpotToVacate(); spot >= 0) {
        const Player* leaving = teamMatch.GetPlayer(PlayerList::Selected, spot);
        // A player sent off is not replaced from the bench, and neither is an injured one when no
        // substitution is left; the spot is then emptied, and only the goal is filled again.
        if (!leaving->playerMatch.sentOff && teamMatch.HasSubstitutionsAvailable()) {
            ListOfPlayers& bench = teamMatch.substitutePlayers;
            // The search sorts the bench, so the seat is looked up afterwards. The check above
            // ensures a bench with somebody on it.
            const int seat = bench.IndexOf(GetBestPlayerByPosition(bench, leaving->Position(), true, true));
            SubstitutePlayersInMatch(match, PlayerList::Selected, PlayerList::Substitute, spot, seat, gameTime);
        } else {
            teamMatch.SetPlayer(PlayerList::Selected, spot, nullptr);
            if (spot == KEEPER_SPOT) {
                FindAndFillGKPosition(match, gameTime);
            }
            ComputeAverageAttackDefence();
        }
    }
    // Another can still be waiting, such as one whom a coach left on; each call takes one off.
    teamMatch.forcedSubstitution = teamMatch.GetFirstSpotToVacate() >= 0;
}

// Expects the goal to be empty. With a field player drawn from spot 7 and a keeper on the bench,
// the keeper comes on at 7 and then swaps with the empty goal, so 7 ends up vacant. Without a
// keeper or a substitution to use, the drawn player goes in goal himself.
void Team::FindAndFillGKPosition(Match* match, int gameTime) {
    int spot = teamMatch.GetFirstPlayerIndexByPosition(PlayerPosition::Keeper);
    if (spot < 0) {
        spot = teamMatch.GetRandomSelectedPlayer().spotIndex;
        if (spot < 0) {
            return;
        }
        const ListOfPlayers& bench = teamMatch.substitutePlayers;
        const int seat = bench.IndexOf(bench.GetFirstPlayerByPosition(PlayerPosition::Keeper));
        if (seat >= 0 && teamMatch.HasSubstitutionsAvailable()) {
            SubstitutePlayersInMatch(match, PlayerList::Selected, PlayerList::Substitute, spot, seat, gameTime);
        }
    }
    SubstitutePlayers(PlayerList::Selected, PlayerList::Selected, KEEPER_SPOT, spot);
}
