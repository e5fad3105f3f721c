#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "model/coach/SimulationFlag.h"
#include "model/competition/GlobalCalendar.h"
#include "model/finance/Transaction.h"
#include "model/match/MatchEvent.h"
#include "model/object/ZubObject.h"

class Division;

/// One fixture of the day. The clock calls it once a game minute, and at most one thing happens in each; the score
/// and the line-ups are kept by the two clubs, in their `teamMatch`.
class Match final : public ZubObject {
public:
    Match() = default;
    /// Fixes the attendance and the ticket price. A cup tie has no division.
    Match(Division* inDivision, Team* home, Team* away, const GlobalCalendarEntry& day);

    bool HasPresentCoach(SimulationFlag simulationFlag = SimulationFlag::Match) const;
    bool HasHumanCoach() const;
    bool CheckTeamPlaysHome(const Team* team) const { return team == homeTeam; }
    Team* Side(bool isHomeTeam) const { return isHomeTeam ? homeTeam : awayTeam; }
    /// Null when nothing has happened yet. Valid until the next event.
    const MatchEvent* GetLastPrintableEvent() const;

    // The minutes. Each check answers whether its event happened.
    void PreMatch();
    bool CheckForMatchEvents(int matchMinutes);
    void ChangePlayerDeltaSkill();
    bool ScoresGoal(Team* myTeam, Team* otherTeam, int matchMinutes);
    bool CheckDisallowedGoal(int matchMinutes);
    bool CheckPlayerInjured(Team* myTeam, int matchMinutes);
    bool CheckRedCard(Team* myTeam, int matchMinutes);
    bool CheckYellowCard(Team* myTeam, int matchMinutes);
    bool CheckPenalty(Team* myTeam, int matchMinutes);
    /// A shoot-out kick takes the place of its announcement; a miss in play leaves no event.
    MatchEventType ShootPenalty(bool isHomeTeam, Player* penaltyPlayer, bool inMatchPenalty, int gameTime);

    // Cup ties
    bool IsKnockOut() const;
    bool HasWinner() const { return matchCupRoundWinner != MatchCupRoundWinner::None; }
    int GoalsFirstLeg(const Team* team) const;
    /// With `mustTerminate` a level tie is decided by lot.
    bool CanTerminate(bool mustTerminate);
    void CheckCupRoundWinner(bool mustTerminate);
    MatchCupRoundWinner ChooseRandomCupMatchWinner() const;
    void PreparePenaltyShootout();
    void AnnouncePenaltyTaker(bool isHomeTeam, int gameTime);
    /// The side's next taker kicks, and goes to the back of the queue.
    void ShootPenaltyForComputer(bool isHomeTeam, int gameTime);
    /// True while the shoot-out goes on; once it is decided, names the winner and answers false.
    bool CheckFinishedPenalties();
    bool DecidedByShootout() const;
    bool IsCupFinalDecided() const;
    /// The winner, then the loser; both null while undecided.
    std::pair<Team*, Team*> GetCupFinalTeamsByWinner() const;

    // The gate
    std::int64_t TicketSales() const { return attendance * ticketPrice; }
    bool CanShowTicketSales() const;
    /// With `videoAdsSeen` it is a second payment, to human clubs only.
    void PayTicketsToTeams(bool videoAdsSeen);

    /// Books the result: table or cup, morale, gate, and each club's own steps.
    void PostMatch();
    /// A random share of the value, truncated towards zero.
    static int DeltaValueByMax(float average);

    void PostLoad() override { calEntry.PostLoad(); }

    void Serialize(auto& archive) {
        archive("skipDisplayEvents", skipDisplayEvents);
        archive("calEntry", calEntry);
        archive("homeTeam", homeTeam);
        archive("awayTeam", awayTeam);
        archive("matchCupRoundWinner", matchCupRoundWinner);
        archive("competition", competition);
        archive("division", division);
        archive("attendance", attendance);
        archive("ticketPrice", ticketPrice);
        archive("eventList", eventList);
    }

    Team* homeTeam = nullptr;
    Team* awayTeam = nullptr;
    std::vector<MatchEvent> eventList;  ///< Oldest first.
    GlobalCalendarEntry calEntry;       ///< A copy of its calendar day.
    Competition* competition = nullptr;
    Division* division = nullptr;
    MatchCupRoundWinner matchCupRoundWinner = MatchCupRoundWinner::None;
    std::int64_t attendance = 0;
    std::int64_t ticketPrice = 0;
    bool skipDisplayEvents = false;  ///< Its row no longer shows the last event: the tie is decided.

private:
    void ComputeAttendance();
    void ComputeTicketPrice();
    /// With the score as it stands.
    void AddEvent(MatchEventType eventType, Team* team, Player* player, int gameTime);
    void PayToTeam(Team* teamPayed, Team* teamNotPayed, std::int64_t ticketSales, TransactionType type,
                   bool videoAdsSeen);
};
