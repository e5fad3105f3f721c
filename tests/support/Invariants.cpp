/*
 * Works out anew what the world stores more than once, such as counters, sums, tables and links in
 * both directions, and compares the two. `Check` covers what holds during a season too; when a
 * season is decided, `CheckDecidedSeason` runs it and adds the checks that need final results. A
 * broken rule does not stop the run: `Expect` notes it in `failures` and the next check follows,
 * so one error may show up in several lines. `openingBalances` carries each club's money from one
 * decided season to the next.
 */
#include "support/Invariants.h"

#include <ctime>
#include <set>

#include <fmt/format.h>

#include "engine/DataManager.h"
#include "model/world/WorldObjects.h"
#include "platform/Enums.h"
#include "services/ZubafonOptions.h"

namespace {

constexpr int POINTS_FOR_A_WIN = 3;

bool IsLeague(const Competition& competition) {
    return competition.configuration.winnerCriteria == CompetionWinnerCriteria::League;
}

std::string NameOf(const Division& division) {
    return division.MyCompetition()->GetName() + ", " + division.GetName();
}

// Results are picked by competition type, not by competition, so this relies on a club playing in
// no more than one league of that type.
std::vector<TeamCalendarEntry> ResultsOf(const Team& team, const Competition& league) {
    std::vector<TeamCalendarEntry> results;
    std::ranges::copy_if(team.teamSeason.calendar, std::back_inserter(results), [&](const TeamCalendarEntry& fixture) {
        return fixture.played && fixture.competitionType == league.competitionType;
    });
    return results;
}

/// The options can leave rounds out.
bool PlaysAllRounds(const Division& division) {
    const ZubafonOptions& options = *ZubafonOptions::instance;
    // Meeting every other club home and away takes 2 * (n - 1) rounds, which is 14 for 8 clubs.
    // With fewer rounds the fixture check would report clubs that did nothing wrong.
    return options.playLeague && options.playLeagueRoundsPerSeason >= 2 * (division.teams.Count() - 1);
}

}  // namespace

// Balances from the old career mean nothing for the clubs of a new one, so they are dropped when
// it is replaced. Both handlers hold `this`, so the object must stay where it is.
Invariants::Invariants()
    : subscriptions{DataManager::instance->seasonDecided.Subscribe([this] { CheckDecidedSeason(); }),
                    DataManager::instance->careerReplaced.Subscribe([this] { openingBalances.clear(); })} {}

// `rule` is worded as the thing that should be true, because the message puts "not true that" in
// front of it.
void Invariants::Expect(bool holds, const char* rule, const std::string& subject) {
    if (!holds) {
        const GameProperties& now = World::instance->properties;
        failures.push_back(fmt::format("Season {0}, day {1}, {2}: not true that {3}", now.currentSeasonNumber,
                                       now.gameDay.currentCalendarDay, subject, rule));
    }
}

void Invariants::Check() {
    CheckSquads();
    CheckCoaches();
    for (const Team* team : World::instance->allTeams) {
        CheckCounters(*team);
        CheckAccount(*team);
    }
    for (const Competition* competition : World::instance->allCompetitions) {
        if (IsLeague(*competition)) {
            CheckLeague(*competition);
        }
    }
}

void Invariants::CheckSquads() {
    const World& world = *World::instance;
    int places = 0;
    for (const Team* team : world.allTeams) {
        places += team->players.Count();
    }
    // The total and the membership test below work together. With 100 players, one who stands in
    // two squads passes the membership test but makes 101 places.
    Expect(places == world.allPlayers.Count(), "the squads hold as many players as there are", "the world");
    for (const Player* player : world.allPlayers) {
        const Team* team = player->MyTeam();
        Expect(team != nullptr && team->players.Contains(player), "he is in his club's squad", player->Name());
        Expect(player->skill >= PLAYER_SKILL_MIN && player->skill <= PLAYER_SKILL_MAX, "his skill is in range",
               player->Name());
        Expect(player->SoldToTeam() == nullptr || world.tradedPlayers.Contains(player), "he moves when sold",
               player->Name());
    }
}

// Two counts are rebuilt from the lists: the squad as it is now, and the squad as it will be once
// agreed deals go through. Of 20 players with two sold and three bought, 20 are in the squad and
// 21 are accountable.
void Invariants::CheckCounters(const Team& team) {
    PositionCounts inSquad;
    PositionCounts accountable;
    for (const Player* player : team.players) {
        ++inSquad[player->Position()];
        accountable[player->Position()] += player->SoldToTeam() == nullptr ? 1 : 0;
    }
    // Players bought by this club still stand in their old squad, so they have to be found through
    // the world's list of traded players.
    for (const Player* player : World::instance->tradedPlayers) {
        accountable[player->Position()] += player->SoldToTeam() == &team ? 1 : 0;
    }
    for (const PlayerPosition position : EnumValues<PlayerPosition>()) {
        Expect(team.NumPlayersInSquad()[position] == inSquad[position], "positions are counted", team.Name());
        Expect(team.NumPlayersAccountable()[position] == accountable[position], "deals are counted", team.Name());
    }
    Expect(team.NumPlayersTotal() == team.players.Count(), "the squad is counted", team.Name());
    Expect(team.NumPlayersField() == team.players.Count() - inSquad[PlayerPosition::Keeper],
           "field players are counted", team.Name());
    Expect(team.GetTotalSalaries() == team.players.TotalSalaries(), "salaries add up", team.Name());
    // The limits apply to the squad after the deals. The present squad may lie outside them for a
    // while without a failure.
    Expect(accountable.Total() >= PLAYERS_PER_TEAM_MIN && accountable.Total() <= PLAYERS_PER_TEAM_MAX &&
               accountable[PlayerPosition::Keeper] >= GOALKEEPERS_PER_TEAM_MIN,
           "the squad is within its limits", team.Name());
}

// The link is checked from both ends. A club must have a coach, while a coach may be without a
// club; if he has one, it must name him in return.
void Invariants::CheckCoaches() {
    for (const Team* team : World::instance->allTeams) {
        Expect(team->MyCoach() != nullptr && team->MyCoach()->MyTeam() == team, "it has a coach of its own",
               team->Name());
    }
    for (const Coach* coach : World::instance->allCoaches) {
        Expect(coach->MyTeam() == nullptr || coach->MyTeam()->MyCoach() == coach, "his club knows him", coach->Name());
    }
}

// Compares each total with its parts, then follows the bank statement line by line. A new kind of
// income or spending has to be added to the sum here as well, or correct books will be reported.
void Invariants::CheckAccount(const Team& team) {
    const TeamSeasonBalance& sheet = team.teamSeason.seasonBalance;
    Expect(sheet.totalIn == sheet.inTickets + sheet.inPlayersSold + sheet.inPrizes + sheet.inSponsorship +
                                sheet.inLoan + sheet.inOther,
           "the income adds up", team.Name());
    Expect(sheet.totalOut == sheet.outSalaries + sheet.outPlayerBought + sheet.outStadium + sheet.outLoan +
                                 sheet.outLoanInterest + sheet.outOther,
           "the spending adds up", team.Name());

    const auto& statement = team.teamBank.transactions;
    // Starts at the second line, as the first has none before it to follow from. After a balance
    // of 500, an amount of -200 must leave 300.
    for (int i = 1; i < statement.Count(); ++i) {
        Expect(statement[i].currentBalance == statement[i - 1].currentBalance + statement[i].amount,
               "each line of the statement follows from the one before", team.Name());
    }
    Expect(statement.IsEmpty() || statement.Last()->currentBalance == team.Money(), "the statement ends at the balance",
           team.Name());
}

// Needs the full sheet of one season: an opening balance of 1000 with 300 in and 200 out must end
// at 1100. The first season seen has no opening balance and just records one. Since each call
// replaces the opening balance, a call in the middle of a season would spoil the next comparison.
void Invariants::CheckBookings(const Team& team) {
    const TeamSeasonBalance& sheet = team.teamSeason.seasonBalance;
    if (const auto opening = openingBalances.find(team.ID()); opening != openingBalances.end()) {
        Expect(team.Money() == opening->second + sheet.totalIn - sheet.totalOut,
               "the balance has moved by what was booked", team.Name());
    }
    openingBalances[team.ID()] = team.Money();
}

// Places are counted twice, once with repeats and once as a set of clubs. A club in two divisions
// gives, say, 17 places but 16 clubs. Comparing with the list of entered clubs also finds one that
// was left without a place. Clubs outside the divisions, the supernumerary ones, count as placed.
void Invariants::CheckLeague(const Competition& league) {
    std::set<const Team*> placed(league.supernumeraryTeams.begin(), league.supernumeraryTeams.end());
    int places = league.supernumeraryTeams.Count();
    for (const Division* division : league.divisions) {
        Expect(division->teams.Count() == World::instance->TeamsPerDivision(league.competitionType),
               "it keeps its size", NameOf(*division));
        for (const Team* team : division->teams) {
            Expect(team->MyDivision(&league) == division, "it knows its division", team->Name());
            placed.insert(team);
        }
        places += division->teams.Count();
    }
    Expect(places == std::ssize(placed) && places == league.allCompetitionTeams.Count(),
           "every club entered has one place", league.GetName());
}

// Adds up each club's played fixtures and compares them with its line in the table. Three wins and
// two draws, for example, must give 11 points. This also works when the options leave rounds out,
// as only played fixtures count.
void Invariants::CheckTable(const Division& division) {
    const Competition& league = *division.MyCompetition();
    int goalDifferences = 0;
    int winsOverDefeats = 0;
    for (const Team* team : division.teams) {
        TeamCompetitionData sum;
        for (const TeamCalendarEntry& result : ResultsOf(*team, league)) {
            sum.goalsFor += result.goalsFor;
            sum.goalsAgainst += result.goalsAgainst;
            sum.matchesWon += result.goalsFor > result.goalsAgainst ? 1 : 0;
            sum.matchesDrawn += result.goalsFor == result.goalsAgainst ? 1 : 0;
            sum.matchesLost += result.goalsFor < result.goalsAgainst ? 1 : 0;
        }
        const TeamCompetitionData& line = *team->CompetitionData(&league);
        Expect(line.goalsFor == sum.goalsFor && line.goalsAgainst == sum.goalsAgainst &&
                   line.matchesWon == sum.matchesWon && line.matchesDrawn == sum.matchesDrawn &&
                   line.matchesLost == sum.matchesLost &&
                   line.matchesPlayed == sum.matchesWon + sum.matchesDrawn + sum.matchesLost &&
                   line.points == POINTS_FOR_A_WIN * sum.matchesWon + sum.matchesDrawn,
               "its line in the table is the sum of its results", team->Name());
        goalDifferences += line.goalsFor - line.goalsAgainst;
        winsOverDefeats += line.matchesWon - line.matchesLost;
    }
    // A 2:1 adds +1 for one club and -1 for the other, so both sums must end at zero. This finds a
    // match that was entered for just one of its two clubs, which the comparison above misses when
    // that club's calendar and table agree.
    Expect(goalDifferences == 0 && winsOverDefeats == 0, "the table adds up", NameOf(division));
}

void Invariants::CheckFixtures(const Division& division) {
    for (const Team* team : division.teams) {
        const std::vector<TeamCalendarEntry> results = ResultsOf(*team, *division.MyCompetition());
        // Holds pairs of opponent and home or away. A repeated pairing, or an opponent from
        // outside the division, makes the set smaller than the list of results; a missing match
        // makes it smaller than 2 * (n - 1).
        std::set<std::pair<const Team*, bool>> met;
        for (const TeamCalendarEntry& result : results) {
            if (result.opponent != team && division.ContainsTeam(result.opponent)) {
                met.emplace(result.opponent, result.isHome);
            }
        }
        Expect(met.size() == results.size() && std::ssize(met) == 2LL * (division.teams.Count() - 1),
               "it met every other club once at home and once away", team->Name());
    }
}

// Run it once the season's winner has been recorded, as it counts the records of the current
// season.
void Invariants::CheckWinner(const Competition& competition) {
    const int season = World::instance->properties.currentSeasonNumber;
    const auto titles = std::ranges::count(competition.lastWinners, season, &LastWinnersRecord::year);
    Expect(titles == 1, "it has one winner", competition.GetName());
    // Without exactly one title the last record may belong to an earlier season or not exist, so
    // it must not be read. Leagues stop here too, as they knock nobody out.
    if (titles != 1 || IsLeague(competition)) {
        return;
    }
    const Team* winner = competition.lastWinners.Last()->podium.GetWinner().MyTeam();
    for (const Team* team : competition.allCompetitionTeams) {
        // Tested both ways: a loser who is still in the cup fails, and so does a winner marked as
        // eliminated.
        const bool isOut = team->CompetitionData(&competition)->isInCup == IsInCup::Eliminated;
        Expect(isOut == (team != winner), "all but the winner are knocked out", competition.GetName());
    }
}

void Invariants::CheckDecidedSeason() {
    // `std::clock` measures the processor time of the whole process, so work done by other threads
    // meanwhile is included.
    const std::clock_t start = std::clock();
    const World& world = *World::instance;
    Check();
    for (const Competition* competition : world.allCompetitions) {
        // Too few clubs may have qualified for an international cup.
        if (competition->allCompetitionTeams.Count() > 1) {
            CheckWinner(*competition);
        }
    }
    for (const Division* division : world.allDivisions) {
        CheckTable(*division);
        if (PlaysAllRounds(*division)) {
            CheckFixtures(*division);
        }
    }
    // Comes once per decided season, because it also stores the balances from which the next
    // season is measured.
    for (const Team* team : world.allTeams) {
        CheckBookings(*team);
    }
    ++seasonsChecked;
    cpuMsSpent += 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}
