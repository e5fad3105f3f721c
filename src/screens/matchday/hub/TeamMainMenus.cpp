// The hub's Season, Finance and game menus.

#include "engine/CoachFireAndHire.h"
#include "engine/DataManager.h"
#include "model/world/WorldObjects.h"
#include "online/CoachPoints.h"
#include "online/ZubafonUrlManager.h"
#include "platform/Keyboard.h"
#include "screens/matchday/hub/CareerForms.h"
#include "screens/matchday/hub/TeamMainView.h"
#include "services/LanguageController.h"
#include "services/ZubafonOptions.h"
#include "ui/ScreenController.h"

namespace {

// Passed to the standings and strikers screens, whose routines the Season menu starts without
// waiting for them to end.
constexpr int STAYS_OPEN = 0;

std::vector<HubMenuView::Item> SocialPagesMenu() {
    // Builds the action for one row. The lambda keeps only the pointer to the key, which is enough
    // because the keys are string literals and live as long as the program.
    const auto page = [](const char* key) { return [key] { ZubafonUrlManager::instance->OpenPageAppl(key); }; };
    return {{"FACEBOOK_OFFICIAL_PAGE", "verified", page("fb-official")},
            {"FACEBOOK_PLAYERS_PAGE", "sports_esports", page("fb-players")},
            {"FACEBOOK_TESTERS_PAGE", "science", page("fb-testers")},
            {"FACEBOOK_COMMUNITY_PAGE", "forum", page("fb-community")}};
}

void ShowWorldRanking() {
    // Read when the row is pressed, not when the menu is built, so Shift has to be down at that
    // moment to force a reload.
    const bool forceReload = Keyboard::IsShiftHeld();
    Screens().ShowRankingView(true, true, forceReload, {}, {});
}

void ChangeLanguage() {
    Screens().SelectLanguage([](const std::string& code) { DataManager::instance->SetLanguage(code); },
                             LanguageController::instance->languagesSupported);
}

}  // namespace

// Opens a fresh HubMenuView for the chosen menu. The rows are built at this point, so the
// availability flags in them hold the state at opening; a menu that must show a change has to be
// opened again.
void TeamMainView::ShowMenu(Menu menu) {
    switch (menu) {
        case Menu::Season:
            Open<HubMenuView>("TEAM_SEASONBUTTON", SeasonMenu());
            break;
        case Menu::Finance:
            Open<HubMenuView>("TEAM_FINANCEBUTTON", FinanceMenu());
            break;
        case Menu::Zubafon:
            Open<HubMenuView>("TEAM_ZUBAFONBUTTON", GameMenu());
            break;
        case Menu::Facebook:
            Open<HubMenuView>("FACEBOOK", SocialPagesMenu());
            break;
        case Menu::Developer:
            Open<HubMenuView>("TEAM_ZUBAFON_DEVELOPERMENU", DeveloperMenu());
            break;
        case Menu::Dump:
            Open<HubMenuView>("TEAM_DUMPMENU", MenuItems());
            break;
    }
}

// Builds the rows of the Season menu. The competition and coach are looked up once and copied as
// pointers into the row actions, while myTeam is read through `this` when a row is pressed.
TeamMainView::MenuItems TeamMainView::SeasonMenu() {
    Competition* competition = currentMatch->competition;
    Coach* coach = myTeam->MyCoach();
    // Shared by both winners rows, which depend on at least one competition having a recorded
    // winner.
    const bool hasWinners = !World::instance->allCompetitions.GetCompetitionsWithRecordedWinners().IsEmpty();
    // Asks for confirmation first; only a Yes starts TryCoachResign, and the empty last argument
    // makes a No do nothing.
    const auto resign = [this] {
        Screens().ShowDialogPopUp("COACH_RESIGN", Translate("COACH_RESIGN_CONFIRM", SOCIAL_POINTS_RESIGN),
                                  WhileOpen([this] { routines.Start(TryCoachResign()); }), {});
    };
    // The actions run long after this function has returned, so they capture the locals by value;
    // a reference to `competition` or `coach` would dangle. The optional fourth field is a
    // condition worked out now, as for the coach history and the resignation.
    return {
        {"TEAM_SEASONSTANDINGSBUTTON", "format_list_numbered",
         [=, this] { routines.Start(Screens().ShowStandingsView(competition, STAYS_OPEN, myTeam)); }},
        {"TEAM_ZUBAFONCUPDRAWBUTTON", "account_tree", [=, this] { Screens().ShowCupDrawView(competition, myTeam); }},
        {"TEAM_ZUBAFONCOACHHISTORYBUTTON", "history", [=] { Screens().ShowCoachHistoryView(coach); },
         coach->HasEvents()},
        {"TEAM_CALENDAR", "event", [this] { ShowCalendar(); }},
        {"TEAM_STRIKERS_SEASON", "sports_soccer",
         [=, this] { routines.Start(Screens().ShowBestStrikersView(competition, STAYS_OPEN)); }},
        {"TEAM_STRIKERS_EVER", "star", [this] { Screens().ShowBestStrikersAllTimeView(myTeam); }},
        {"PLAYER_MARKET", "swap_horiz", [] { Screens().ShowPlayerMarketView(); }},
        {"WINNERS", "emoji_events", [=] { Screens().ShowTitlesView(competition); }, hasWinners},
        {"WINNERS_BY_YEAR", "military_tech", [] { Screens().ShowLastYearWinnersView(0); }, hasWinners},
        {"COACHRANKING_TITLE", "leaderboard", [] { Screens().ShowCoachRanking(); }},
        {"RANKING_TITLE", "public", ShowWorldRanking},
        {"COACH_RESIGN", "logout", resign, coach->CanResign()},
    };
}

// Four of the seven rows (buying, stadium, player offers and loan) hand ThenResetView() to their
// screen so that the hub is redrawn from the model afterwards. The bank account, tickets and
// balance rows pass no such action.
TeamMainView::MenuItems TeamMainView::FinanceMenu() {
    return {
        {"TEAM_FINANCEPLAYERBUYBUTTON", "person_search",
         [this] { Screens().ShowPlayerBuyView(myTeam->MyCoach(), ThenResetView()); }},
        {"TEAM_FINANCEBANKBUTTON", "receipt_long", [this] { Screens().ShowBankAccount(myTeam->teamBank); }},
        {"TEAM_FINANCESTADIUMBUTTON", "event_seat", [this] { Screens().ShowStadiumView(myTeam, ThenResetView()); }},
        {"TEAM_FINANCETICKETSBUTTON", "confirmation_number",
         [this] { Screens().ShowTicketsView(myTeam->teamTicketIncomeList); }},
        {"MENU_TEAMSEASONBALANCE", "bar_chart", [this] { Screens().ShowBalanceView(myTeam); }},
        {"MENU_TEAMPLAYEROFFERS", "sell", [this] { Screens().ShowPlayerSellView(myTeam, false, ThenResetView()); }},
        {"MENU_BANK_LOAN", "account_balance", [this] { Screens().ShowBankLoanView(myTeam, ThenResetView()); }},
    };
}

TeamMainView::MenuItems TeamMainView::GameMenu() {
    // Given to the coaches screen for both of its callbacks. The club may have no human coach left
    // by then, and CheckActiveCoach decides whether the hub is redrawn or closed.
    const Action checkCoach = WhileOpen([this] { CheckActiveCoach(); });
    MenuItems items{
        {"TEAM_ZUBAFON_DEVELOPERMENU", "code", [this] { ShowMenu(Menu::Developer); }},
        {"FACEBOOK", "forum", [this] { ShowMenu(Menu::Facebook); }},
        {"TEAM_ZUBAFONOPTIONSBUTTON", "settings", [] { Screens().ShowOptionsView(); }},
        {"TEAM_ZUBAFONSAVEBUTTON", "save", [] { Screens().ShowSaveLoadView(true, {}, {}); }},
    };
    // A social game gets no coaches row. It is added between the two fixed groups so that it sits
    // after the save row and before the career parameters; moving this block changes the order of
    // the menu.
    if (!World::instance->properties.isSocialGame) {
        items.push_back({"TEAM_ZUBAFONCOACHESBUTTON", "groups",
                         [=] { Screens().ShowCoachesView(CoachManagerViewMode::InGame, checkCoach, checkCoach); }});
    }
    items.insert(items.end(), {{"TEAM_ZUBAFONSHOWPARAMETERSBUTTON", "storage", ShowCareerParameters},
                               {"OPTIONS_LANGUAGEBUTTON", "language", ChangeLanguage},
                               {"MENU_ABOUT", "info", [] { Screens().ShowAboutView(); }},
                               {"TEAM_ZUBAFONEXITBUTTON", "exit_to_app", [this] { Exit(); }}});
    return items;
}

void TeamMainView::OpponentPressed() const {
    Screens().ShowPlayerListView(myOpponent, myTeam, nullptr, false, {});
}

// Pairs each fixture of the coach's club with the opponent's fixture of the same index, so that
// the calendar can show them side by side. If the club has fixtures 10 and 12 and the opponent
// only 12, the first entry has a null second half and the second entry has both.
void TeamMainView::ShowCalendar() const {
    const Competition* competition = currentMatch->competition;
    const TeamCalendar& theirs = myOpponent->teamSeason.calendar;
    std::vector<CalendarTableEntry> calendarTable;
    // Taken by reference because the table stores the address of the fixture; a copy in the loop
    // would leave a dangling pointer. The entries point into both clubs' calendars, so those must
    // not be changed while the table is in use.
    for (const TeamCalendarEntry& fixture : myTeam->teamSeason.calendar) {
        // Fixtures of another competition count too, provided it is of the same type as the
        // current one.
        if (fixture.competition == competition || fixture.competitionType == competition->competitionType) {
            const auto sameDay = std::ranges::find(theirs, fixture.index, &TeamCalendarEntry::index);
            calendarTable.emplace_back(&fixture, sameDay != theirs.end() ? &*sameDay : nullptr);
        }
    }
    Screens().ShowLeagueCalendar(myTeam, myOpponent, calendarTable);
}

// An empty chain of moves means the resignation was denied. CheckActiveCoach runs after either
// answer: it redraws the hub if the coach is still there, and otherwise leaves the match to the
// computer and closes the hub.
Routine TeamMainView::TryCoachResign() {
    const InvitationChain moves = co_await CoachFireAndHire::instance->TryResignCoach(myTeam);
    Screens().ShowToastMessage(moves.empty() ? "COACH_RESIGN_DENIED" : "COACH_RESIGN_ACCEPTED");
    CheckActiveCoach();
}

void TeamMainView::Exit() {
    AskToLeave(WhileOpen([this] { LeaveCareer(); }));
}

// Each answer gets its own copy of `leave`, as the dialog outlives this call. Saving passes it on
// to the save screen, No runs it directly, and the empty third action keeps the coach in the game.
void TeamMainView::AskToLeave(Action leave) {
    // Only a No deletes the autosave here, and it does so before `leave` runs.
    const auto leaveUnsaved = [leave] {
        DataManager::DeleteAutoSaveFile();
        leave();
    };
    Screens().ShowThreeDialogPopUp(Translate("TEAM_SAVEQUIT_TITLE"), Translate("TEAM_SAVEQUIT_MESSAGE"),
                                   [leave] { Screens().ShowSaveLoadView(true, leave, {}); }, leaveUnsaved, {});
}

// Leaves the career without marking the match as prepared, unlike PlayPressed. The stop flag is
// set before the main menu appears, and Destroy stays last because it ends the view whose method
// is still running.
void TeamMainView::LeaveCareer() {
    CoachPoints::instance->UpdateCoachPointsInServer(false, false, false);
    DataManager::instance->stopZubafon = true;
    Screens().ShowMainMenu();
    Destroy();
}
