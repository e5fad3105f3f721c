#pragma once

#include <memory>

#include "ui/ScreenModes.h"
#include "ui/ZubView.h"

class Coach;
class ListOfTeams;
class Team;
struct Account;

/// The human coaches of a career, who take turns on this device. Before a new career each of them is given a club;
/// during one, others may join without a club, and those who play may go on vacation or hand over to the computer.
class CoachesView : public ZubView {
public:
    CoachesView();
    ~CoachesView() override;

    void Initialize(CoachManagerViewMode viewMode, Action closeOK, Action closeCancel);

    void ResetView() override;
    void BackPressed() override;
    void Close() override;

private:
    /// What fills the screen: the coaches, or a step of adding one.
    enum class Panel { Coaches, RecordedCoaches, Teams };

    // The list of coaches (CoachesView.cpp)
    void ShowPanel(Panel shown);
    Row CoachRow(Coach* coach, bool mayLeave);
    std::string Warning() const;
    void OnCoachPress(Coach* coach);
    void PlayPressed();

    // Who the new coach is (CoachesAccounts.cpp)
    static std::vector<std::shared_ptr<Account>> RecordedCoachesOutsideCareer();
    void StartCoachCreation();
    void FillRecordedCoachesPanel();
    void NewCoachPressed();
    void RecordedCoachPressed(const std::shared_ptr<Account>& account);
    void DeletingRecordedCoach(const std::shared_ptr<Account>& account);
    void PrepareAddHumanCoach(const std::shared_ptr<Account>& account);
    std::shared_ptr<Account> SameNamedCoach(const std::shared_ptr<Account>& account);
    void ForgetUnplayedNewCoach();

    // Where he starts (CoachesClubChoice.cpp)
    void AskChooseInitialTeam(const std::shared_ptr<Account>& account);
    void AddHumanCoach(const std::shared_ptr<Account>& account);
    Routine ShowTeamsSelectPanel();
    void FillTeamPanel(const ListOfTeams& teams);
    Row TeamCoachRow(Team* team);
    void TeamPressed(Team* team);
    void AddCoach();

    CoachManagerViewMode mode = CoachManagerViewMode::NewGame;
    Panel panel = Panel::Coaches;
    Action onCloseOK;
    Action onClose;                   ///< The cancel action, until Play is pressed.
    std::unique_ptr<Coach> newCoach;  ///< Joins the world once he has chosen his club.
    RoutineHandle teamsLoading;
    /// The GUID of a coach recorded on this device by name alone as he was being added; until he has his club, leaving
    /// the club choice forgets him again.
    std::string unplayedRecord;
};
