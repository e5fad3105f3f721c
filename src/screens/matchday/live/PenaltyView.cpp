/*
 * Shows one penalty from the choice of the kicker to the outcome. Initialize fills the list and
 * the score, WaitForTaker suspends its caller until a press on a row stores a player, and
 * ShowTaker and ShowResult then write the status line. The score is read from both clubs'
 * teamMatch at each ShowScore, not kept here.
 */
#include "screens/matchday/live/PenaltyView.h"

#include "model/club/Team.h"
#include "model/match/Match.h"
#include "model/player/Player.h"
#include "screens/matchday/lineup/SubstituteRow.h"
#include "services/LanguageController.h"
#include "ui/ClubPictures.h"
#include "ui/PlayerIcons.h"

namespace {

Row ClubFields(const Team* team) {
    return {{"name", team->Name()}, {"sprite", DrawShirtOnImage(team)}, {"goals", team->teamMatch.goals}};
}

}  // namespace

void PenaltyView::Initialize(const Match* inMatch, const Team* kicking) {
    match = inMatch;
    std::vector<Player*> takers;
    for (const PlayerSpot& spot : kicking->teamMatch.selectedPlayersSpots) {
        // A spot may have no player; it gets no row.
        if (spot.player) {
            takers.push_back(spot.player);
        }
    }
    SetRows("takers", takers, [this](Player* player) -> Row {
        return SubstituteRow(player).Set("press", [this, player] { PenaltyPlayerSelected(player); });
    });
    Set({{"teamName", kicking->ShortName()},
         {"teamColor", kicking->backgroundColor},
         {"teamTextColor", kicking->textColor},
         {"choosing", false},
         {"status", ""},
         {"resultIcon", ""}});
    // Needs `match`, which is set at the top of this method.
    ShowScore();
    PlayOpenAnimation();
}

RoutineOf<Player*> PenaltyView::WaitForTaker() {
    Set("choosing", true);
    ShowNewFace();  // The takers come beside the last kick's result.
    // The press handler and this routine meet only in humanTeamPenaltyPlayer. It is not cleared
    // afterwards, so another wait on the same view would end at once with the same player.
    co_await Until([this] { return humanTeamPenaltyPlayer != nullptr; });
    co_return humanTeamPenaltyPlayer;
}

void PenaltyView::PenaltyPlayerSelected(Player* player) {
    humanTeamPenaltyPlayer = player;
    Set("choosing", false);
}

void PenaltyView::ShowTaker(const Player* taker) {
    Set("status", Translate("MATCHES_PENALTYSHOOTER", taker->Name()));
}

void PenaltyView::ShowResult(MatchEventType result) {
    Set({{"status", MatchEvent::GetKickDescription(result)}, {"resultIcon", GetSprite(result)}});
    // The goals in the rows are values taken at the last call, so a goal shows only once they are
    // read again. The caller must have counted it by then.
    ShowScore();
}

void PenaltyView::ShowScore() {
    Set({{"home", ClubFields(match->homeTeam)}, {"away", ClubFields(match->awayTeam)}});
}
