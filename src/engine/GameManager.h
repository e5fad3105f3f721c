#pragma once

#include <memory>

#include "engine/CoachFireAndHire.h"
#include "model/competition/GlobalCalendar.h"
#include "platform/Instance.h"
#include "platform/Routine.h"

class Match;
struct Account;

/// The season loop: one routine that runs the career in `DataManager`, day after day and season after season, showing
/// what there is to see through `CareerScreens`. The scene "Game" makes and starts one; the loop ends when
/// `stopZubafon` is set or this object is destroyed.
class GameManager : public Instance<GameManager> {
public:
    /// Starts the season loop, which runs at once up to its first wait.
    void Start();
    bool IsRunning() const;

    // The season (GameManager.cpp)
    Routine StartSeasonLoop();
    void BeginSeason();
    Routine ShowEndOfSeasonStuff();
    Routine ShowBestStrikers(float secondsToClose);
    Routine EndOfSeason();
    Routine CheckForceFireHumanCoaches();
    static Team* GetBestAttackTeam();
    static void CheckPlayerCount();

    // Its calendar (SeasonCalendar.cpp)
    static void StartGlobalCalendar();
    static void AddNationalLeagueCalendarEntries(GlobalCalendar& calendar);
    static void AddSuperLeagueCalendarEntries(GlobalCalendar& calendar);
    static void AddCupCalendarEntries(GlobalCalendar& calendar, CompetitionType competitionType,
                                      CompetitionPhase competitionPhase, bool startOfSeason);

    // Its days (MatchDay.cpp)
    Routine LoopMatchDays();
    Routine PrepareAndPlayMatches();
    Routine PrepareMatches();
    Routine PrepareTeam(Match* currentMatch, Team* team);
    Routine PlayMatches();
    static void PaySalaries();
    static void NextRound();
    static void ResetMatches();

    // The tip to register an online account (RegistrationTip.cpp)
    Routine ShowRegisterAccountTip();
    Routine WaitForRegisterProcessIsComplete();
    void CanceledRegisterProcess();
    void FinishedRegisterProcess(std::shared_ptr<Account> acc);

    bool registeringCoach = false;          ///< The tip is waiting for the user.
    int daysUntilSuggestRegistration = 30;  ///< Calendar days.

private:
    Routine PlayCupDay(GlobalCalendarEntry& day);
    Routine PlayLeagueDay(GlobalCalendarEntry& day);
    Routine EndDay();

    CoachFireAndHire coachMarket;
    RoutineHandle seasonLoop;
    RoutineOwner routines;  ///< Last, so that the loop ends before anything it uses.
};
