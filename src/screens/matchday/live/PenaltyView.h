#pragma once

#include "model/match/MatchTypes.h"
#include "ui/ZubView.h"

class Match;
class Player;
class Team;

/// The panel over the live match day while a penalty is taken in a present coach's match. The clock leads it from
/// the choice of the taker to the result, and closes it; the coach cannot.
class PenaltyView final : public ZubView {
public:
    void Initialize(const Match* inMatch, const Team* kicking);
    /// Lists the players on the pitch until the coach picks one.
    RoutineOf<Player*> WaitForTaker();
    void ShowTaker(const Player* taker);
    void ShowResult(MatchEventType result);

    void BackPressed() override {}

private:
    void ShowScore();
    void PenaltyPlayerSelected(Player* player);

    const Match* match = nullptr;
    Player* humanTeamPenaltyPlayer = nullptr;
};
