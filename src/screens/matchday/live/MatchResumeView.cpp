/*
 * Shows the finished matches of present coaches one card at a time. SearchNext_HasPresentCoachTeam
 * drives it: Initialize starts it at the first match, and NextButton, which the back key shares,
 * resumes it after the card in sight. When no further match qualifies, it empties the list and
 * closes the view. ShowMatchesResumeView opens the view on the world's recorded matches and waits
 * for it.
 */
#include "screens/matchday/live/MatchResumeView.h"

#include "model/club/Team.h"
#include "model/coach/Coach.h"
#include "model/competition/Competition.h"
#include "model/match/Match.h"
#include "model/player/Player.h"
#include "model/world/World.h"
#include "services/LanguageController.h"
#include "services/util/Texts.h"
#include "ui/ClubPictures.h"
#include "ui/PlayerIcons.h"
#include "ui/ScreenController.h"
#include "ui/device/ShareScreenshot.h"

namespace {

constexpr double SECONDS_PER_CARD = 10;
constexpr const char* SHARE_TITLE = "Zubafon";

Row ClubFields(const Team* team) {
    // A club may have no coach; his name is then left empty.
    const Coach* coach = team->MyCoach();
    return {{"name", team->ShortName()},
            {"sprite", DrawLogoOnImage(team)},
            {"goals", team->teamMatch.goals},
            {"redCard", team->teamMatch.hasRedCard ? GetSprite(MatchEventType::RedCard) : ""},
            {"coach", coach ? coach->Name() : ""},
            {"coachIcon", team->HasHumanCoach() ? "person" : ""},
            {"coachColor", GetCoachTextColor(coach)}};
}

Row MatchEventRow(const MatchEvent& event) {
    return {{"isHome", event.isHome},
            {"playerName", event.player->Name()},
            {"eventTime", fmt::format("{0}'", event.gameTime)},
            {"eventIcon", GetSprite(event.eventType)},
            {"score", event.ShowGoals() ? event.GetGoalsDescription(false) : ""}};
}

std::string ScoreIf(bool shown, int home, int away) {
    return shown ? Translate("MATCH_RESULT", home, away) : "";
}

}  // namespace

// Keeps a pointer to the caller's list, which therefore has to outlive the view. If no match
// qualifies, the search clears the list and closes the view within this call.
void MatchResumeView::Initialize(ListOfMatches& dayMatches) {
    listOfMatches = &dayMatches;
    Set({{"NextButton", [this] { NextButton(); }}, {"ShareButton", [this] { ShareButton(); }}, {"sharing", false}});
    SearchNext_HasPresentCoachTeam(0);
}

void MatchResumeView::NextButton() {
    SearchNext_HasPresentCoachTeam(matchIndex + 1);
}

void MatchResumeView::SearchNext_HasPresentCoachTeam(int startingIndex) {
    // The counter is the member itself, so the search remembers where it stopped; a null from At
    // ends it. With present coaches in matches 1 and 4, the first search stops at 1, the next
    // starts at 2 and stops at 4, and the last starts at 5 and finds nothing.
    for (matchIndex = startingIndex; const Match* match = listOfMatches->At(matchIndex); ++matchIndex) {
        if (match->HasPresentCoach()) {
            FillCard(match);
            StartTimeToClose(SECONDS_PER_CARD);
            return;
        }
    }
    // This is the caller's own list, so clearing it also keeps these matches from being shown
    // again the next time the view is asked for.
    listOfMatches->Clear();
    Close();
}

void MatchResumeView::ShareButton() {
    // Stays set until the share callback resets it, so the layout can tell that a picture is being
    // taken.
    Set("sharing", true);
    ShareScreenshot::Share(SHARE_TITLE, Translate("MATCH_SHARE_TEXT"), WhileOpen([this] { Set("sharing", false); }));
}

void MatchResumeView::FillCard(const Match* match) {
    const Team* home = match->homeTeam;
    const Team* away = match->awayTeam;
    // Chooses the label and the amount together, so the label that mentions income never stands
    // beside an empty amount.
    const bool showsGate = match->CanShowTicketSales();
    Set({{"competitionName", match->competition->GetShortName()},
         {"competitionIcon", match->competition->GetIcon()},
         {"day", match->calEntry.GetTitle()},
         {"home", ClubFields(home)},
         {"away", ClubFields(away)},
         {"shootoutScore", ScoreIf(match->DecidedByShootout(), home->teamMatch.penaltyShootoutGoals,
                                   away->teamMatch.penaltyShootoutGoals)},
         {"firstLegScore", ScoreIf(match->calEntry.matchType == MatchType::CupSecondLeg, match->GoalsFirstLeg(home),
                                   match->GoalsFirstLeg(away))},
         {"attendanceLabel", showsGate ? "MATCH_ATTENDANCE_INCOME" : "MATCH_ATTENDANCE"},
         {"attendance", Util::AttendanceString(match->attendance)},
         {"ticketSales", showsGate ? Util::MoneyString(match->TicketSales()) : ""}});
    SetRows("events", std::vector(match->eventList.rbegin(), match->eventList.rend()), MatchEventRow);
    // The same list serves card after card, so it goes back to the top, where the newest event is.
    GoToPosition("events", 0);
}

Routine ScreenController::ShowMatchesResumeView() {
    ListOfMatches& matches = World::instance->recordedMatches;
    // With nothing to show, the routine still waits one frame and then ends without opening the
    // view or touching the list.
    if (!matches.HasCoachPresent(SimulationFlag::Match)) {
        co_await NextFrame();
        co_return;
    }
    co_await ZubView::Open<MatchResumeView>(matches)->WaitForInput();
}
