#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/Signal.h"

class Competition;
class Division;
class Team;

/// What must always hold in the running career, checked by tests and benchmarks alike. While it lives it checks every
/// season by itself, at the moment that season is decided; make it after the `DataManager`.
class Invariants {
public:
    Invariants();
    Invariants(const Invariants&) = delete;

    /// Squads, coaches, counters, divisions and accounts. Holds at any moment at which the game waits for its player.
    void Check();

    std::vector<std::string> failures;  ///< Everything found wrong so far.
    int seasonsChecked = 0;
    double cpuMsSpent = 0;  ///< On the season checks, for benchmarks to take off their times.

private:
    void CheckSquads();
    void CheckCounters(const Team& team);
    void CheckCoaches();
    void CheckAccount(const Team& team);
    void CheckLeague(const Competition& league);

    void CheckDecidedSeason();
    void CheckTable(const Division& division);
    void CheckBookings(const Team& team);
    void CheckFixtures(const Division& division);
    void CheckWinner(const Competition& competition);

    void Expect(bool holds, const char* rule, const std::string& subject);

    std::map<std::int64_t, std::int64_t> openingBalances;  ///< By club id: its money when the last season ended.
    std::vector<Subscription> subscriptions;
};
