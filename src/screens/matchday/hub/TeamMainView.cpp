/*
 * Shows the hub screen of one club before a match and leads on to the line-up and the match
 * itself. Initialize stores the club, match and opponent, connects the template's events to
 * methods and draws the screen; from then on ResetView redraws everything from the model, so code
 * that changes the club calls it afterwards. The hub closes in two ways here: PlayPressed, after
 * the coach has confirmed his line-up, and CheckActiveCoach, when the club no longer has a human
 * coach and the computer prepares the match.
 */
#include "screens/matchday/hub/TeamMainView.h"

#include "engine/DataManager.h"
#include "model/world/WorldObjects.h"
#include "online/CoachPoints.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "services/LanguageController.h"
#include "services/SoundManager.h"
#include "services/ZubafonOptions.h"
#include "services/util/Texts.h"
#include "ui/ClubPictures.h"
#include "ui/PlayerIcons.h"
#include "ui/ScreenController.h"
#include "ui/players/PlayerRows.h"

namespace {

// Letting go of the label after 2 seconds stops the routine and nothing is sent; holding it for
// the full 3 sends the coach points.
constexpr double COACH_LABEL_HOLD_SECONDS = 3;
// Stands in for the minute of play when the line-up is chosen before the match.
constexpr int BEFORE_KICK_OFF = -1;

}  // namespace

// The club, match and opponent must be set first, as the handlers and ResetView use them without
// checking for null.
void TeamMainView::Initialize(Team* team, Match* match) {
    myTeam = team;
    currentMatch = match;
    // Asks for the side the club is not on: a club at home passes false and gets the away side.
    myOpponent = match->Side(!match->CheckTeamPlaysHome(team));
    // The sorting must come before the copy, because shownPlayers takes over the order of the
    // club's list at this moment.
    myTeam->players.SortByPosition();
    for (Player* player : myTeam->players) {
        shownPlayers.Add(player);
    }
    Set({{"MatchPressed", [this] { MatchPressed(); }},
         {"SeasonPressed", [this] { ShowMenu(Menu::Season); }},
         {"FinancePressed", [this] { ShowMenu(Menu::Finance); }},
         {"ZubafonPressed", [this] { ShowMenu(Menu::Zubafon); }},
         {"OpponentPressed", [this] { OpponentPressed(); }},
         {"ShowLockedLegend", [] { ShowLockedLegend(); }},
         {"CoachLabelPressing", [this] { coachLabelHold = routines.Start(HoldCoachLabel()); }},
         {"CoachLabelExit", [this] { coachLabelHold.Stop(); }}});
    // The subscription is kept in a member so that it lasts as long as the hub. Only the change to
    // paused matters; resuming does nothing.
    pauseChanged = Application::instance->pauseChanged.Subscribe(WhileOpen([this](bool paused) {
        if (paused) {
            OnApplicationPause();
        }
    }));
    Screens().HideLoadingView();
    SoundManager::instance->PlayMusic(Sound::TeamMusic);
    // The screen is filled before ShowRankingAndOpen starts what happens on opening.
    ResetView();
    ShowRankingAndOpen();
}

void TeamMainView::ResetView() {
    RefreshView();
    SetRows("players", shownPlayers, [this](Player* player) { return PlayerRow(player); });
}

// For screens opened from the hub that may change what it shows; they run it when they are done.
Action TeamMainView::ThenResetView() {
    return WhileOpen([this] { ResetView(); });
}

// Fills the fields outside the squad rows. A line that does not apply gets an empty string: the
// interest without a loan, the ticket price away from home except in a single-leg cup tie, and the
// first leg in anything but a second leg.
void TeamMainView::RefreshView() {
    const bool atHome = currentMatch->CheckTeamPlaysHome(myTeam);
    const MatchType matchType = currentMatch->calEntry.matchType;
    const std::int64_t loan = myTeam->BankLoanValue();
    // In the order of the tie, the home club's goals first, as the line-up and the summaries give a first leg.
    const std::string firstLeg = Translate("MATCH_RESULT", currentMatch->GoalsFirstLeg(currentMatch->homeTeam),
                                           currentMatch->GoalsFirstLeg(currentMatch->awayTeam));
    Set({{"title", Translate("SEASON_COUNTER_TITLE", World::instance->properties.currentSeasonNumber) + "\n" +
                       currentMatch->calEntry.GetTitle()},
         {"clubName", myTeam->Name()},
         {"coachName", myTeam->MyCoach()->Name()},
         {"coachColor", GetCoachTextColor(myTeam)},
         {"bank", Util::MoneyString(myTeam->Money())},
         {"inDebt", myTeam->Money() < 0},
         {"salaries", Util::MoneyString(myTeam->GetTotalSalaries())},
         {"interest", loan > 0 ? Util::MoneyString(Team::GetBankInterestValue(loan)) : ""},
         {"seats", Translate("TEAM_SEATS", Util::AttendanceString(myTeam->stadium.NumberSeats()))},
         {"version", DataManager::GetGameVersion()},
         {"ticket", atHome || matchType == MatchType::CupSingleLeg ? Util::MoneyString(currentMatch->ticketPrice) : ""},
         {"venue", Translate(atHome ? "TEAM_HOME" : "TEAM_AWAY")},
         {"firstLeg", matchType == MatchType::CupSecondLeg ? Translate("TEAM_FIRST_LEG", firstLeg) : ""},
         {"myClub", ClubPanel(myTeam)},
         {"opponent", ClubPanel(myOpponent)},
         {"squadSize", shownPlayers.Count()}});
}

Row TeamMainView::ClubPanel(const Team* team) const {
    const Competition* competition = currentMatch->competition;
    std::string standing;
    // Tests the coach's own club even when the opponent's panel is drawn, so both panels show a
    // standing or neither does. Without a league position above 0 the line stays empty.
    if (myTeam->CompetitionData(competition)->leaguePosition > 0) {
        const TeamCompetitionData& record = *team->CompetitionData(competition);
        const std::string& language = LanguageController::instance->activeLanguage;
        standing = Translate("TEAM_PLACING", Util::OrdinalString(record.leaguePosition, language)) + " · " +
                   LanguageController::SingularOrPlural(record.points, "TEAM_POINT", "TEAM_POINTS", record.points);
    }
    // Morale is converted before the division to keep the fraction: half of TEAM_MORALE_MAX gives
    // 0.5, where whole numbers would give 0.
    return {{"logo", DrawLogoOnImage(team)},
            {"name", team->ShortName()},
            {"country", team->country->GetName()},
            // The division of this very competition: a cup's knockout rounds have none, and then no line shows.
            {"division", team->GetDivisionName(competition)},
            {"standing", standing},
            {"morale", static_cast<double>(team->Morale()) / TEAM_MORALE_MAX},
            {"moraleColor", GetMoraleColor(team)}};
}

// Adds the hub's own fields to the common player row. The `::` is needed to reach the free
// function; without it the method would call itself.
Row TeamMainView::PlayerRow(Player* player) {
    const int goals = player->playerSeason.GetGoals(currentMatch->competition);
    Row row = ::PlayerRow(player);
    row.Set("salary", Util::MoneyString(player->Salary()))
        .Set("goals", goals > 0 ? std::to_string(goals) : "")
        .Set("lock", GetLockedIcon(player, myTeam))
        .Set("selected", player == selectedPlayer)
        .Set("press", [this, player] { ShowDetails(player); });
    return row;
}

// The game players are set before the line-up screen opens on them. The hub stays open underneath,
// and PlayPressed runs only when the coach confirms.
void TeamMainView::MatchPressed() {
    myTeam->SetGamePlayers();
    routines.Start(Screens().ShowSubstitutionView(currentMatch, myTeam, SubstitutionsRunMode::SelectPlayers,
                                                  WhileOpen([this] { routines.Start(PlayPressed()); }), false,
                                                  BEFORE_KICK_OFF));
}

// Waits for the loading view before going on, and marks the side as prepared before the hub
// closes.
Routine TeamMainView::PlayPressed() {
    co_await Screens().IShowLoadingView("");
    myTeam->teamMatch.prepared = true;
    SoundManager::instance->FadeCurrentMusic();
    Close();
}

// To be called after anything that may have removed the coach, such as a resignation or the
// coaches screen.
void TeamMainView::CheckActiveCoach() {
    if (myTeam->HasPresentCoach(SimulationFlag::TeamManagement)) {
        ResetView();
        return;
    }
    myTeam->PrepareMatchByComputer();
    SoundManager::instance->FadeCurrentMusic();
    Close();
}

Routine TeamMainView::HoldCoachLabel() {
    co_await Seconds(COACH_LABEL_HOLD_SECONDS);
    Log::Info("Coach label long press.");
    CoachPoints::instance->UpdateCoachPointsInServer(false, true, true);
}

void TeamMainView::OnApplicationPause() const {
    if (ZubafonOptions::instance->autoSaveOnPause) {
        DataManager::instance->SaveGame(true);
    }
}

void ScreenController::ShowTeamView(Team* team, Match* currentMatch) {
    const auto hub = ZubView::Open<TeamMainView>(team, currentMatch);
    // When both clubs have a hub open, the away club's goes underneath, so the home coach has his
    // turn first.
    if (!currentMatch->CheckTeamPlaysHome(team)) {
        hub->MoveToBottom();
    }
}
