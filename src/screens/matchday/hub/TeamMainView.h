#pragma once

#include <cstdint>
#include <vector>

#include "model/player/ListOfPlayers.h"
#include "platform/Signal.h"
#include "screens/matchday/hub/HubMenuView.h"
#include "ui/ScreenModes.h"
#include "ui/ZubView.h"

class Match;
class PlayerDetailsView;
class Team;
enum class MsgDlgType;
struct SalaryDemand;

/// The team hub, which a human coach sees before each match of his club: the squad, the coming match, the money and
/// the menus that lead everywhere else. The season waits here until he has confirmed a line-up.
class TeamMainView : public ZubView {
public:
    enum class Menu { Season, Finance, Zubafon, Facebook, Developer, Dump };

    void Initialize(Team* team, Match* match);

    void ResetView() override;
    void BackPressed() override { ShowMenu(Menu::Zubafon); }
    /// Asks whether to save before the coach leaves the game, or to play on; `leave` follows a save or a No.
    void AskToLeave(Action leave);

private:
    using Details = ViewPointer<PlayerDetailsView>;
    using MenuItems = std::vector<HubMenuView::Item>;

    // The screen and the way to the match (TeamMainView.cpp)
    void RefreshView();
    Row ClubPanel(const Team* team) const;
    Row PlayerRow(Player* player);
    void MatchPressed();
    Routine PlayPressed();
    void CheckActiveCoach();
    Routine HoldCoachLabel();
    void OnApplicationPause() const;
    Action ThenResetView();

    // What happens when the hub opens (TeamMainEvents.cpp)
    void ShowRankingAndOpen();
    Routine OpenAndRunEvents();
    bool CheckTeamFinance();
    void CheckPlayerSalaries();
    void CheckSponsorship();
    void SuggestSave();
    std::string DemandText(const char* key, const SalaryDemand& demand) const;
    Action ThenGrant(const SalaryDemand& demand);
    void ForceRaisePlayerSalary(const SalaryDemand& demand);
    void PlayerRaiseRefused(const SalaryDemand& demand);
    void AuctionUnhappyPlayer(const SalaryDemand& demand);

    // Dealing with one player (TeamMainPlayers.cpp)
    void ShowDetails(Player* player);
    void OnPlayerDetailsReturnAction(Details details, Player* player, PlayerDetailsReturnAction action);
    void OfferForSale(Player* player, Action onDone);
    void SellDirectly(Player* player, const char* messageKey);
    void ChangeSalary(Player* player, Action onDone);
    void ProposeSalary(Player* player, std::int64_t proposal, const Action& onDone);

    // The menus (TeamMainMenus.cpp, TeamMainDeveloperMenu.cpp)
    void ShowMenu(Menu menu);
    MenuItems SeasonMenu();
    MenuItems FinanceMenu();
    MenuItems GameMenu();
    MenuItems DeveloperMenu();
    void OpponentPressed() const;
    void ShowCalendar() const;
    Routine TryCoachResign();
    void Exit();
    void LeaveCareer();
    Routine TestMessageBox(MsgDlgType type);

    Team* myTeam = nullptr;
    Team* myOpponent = nullptr;
    Match* currentMatch = nullptr;
    ListOfPlayers shownPlayers;  ///< In the order of the rows; the club's own list is shuffled when the hub opens.
    Player* selectedPlayer = nullptr;
    RoutineHandle coachLabelHold;
    Subscription pauseChanged;
};
