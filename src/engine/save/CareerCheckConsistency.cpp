/*
 * Walks a whole world and throws Unsound at the first object that breaks a rule or a link.
 * Building a Checker copies the world's lists into sorted sets of pointers, which already refuses
 * duplicates. CheckAll then tests the properties, hands each object to the Check overload for its
 * type, and ends with the matches taken together. A link usually counts as good when its target is
 * found in those sets, and many links are followed back from the other side as well. The world is
 * only read, so the same pass serves loading and saving.
 */
#include <algorithm>

#include "engine/save/CareerCheck.h"
#include "model/world/WorldObjects.h"

namespace CareerCheck {
namespace {

// Both ends belong to the range. The three types are deduced separately, so an int can be held
// against a wider limit.
bool Within(auto value, auto lowest, auto highest) {
    return value >= lowest && value <= highest;
}

// Meant for the skills of clubs and countries, which may go down to 0; a player's own skill is
// held to PLAYER_SKILL_MIN instead.
bool IsSkill(int skill) {
    return Within(skill, 0, PLAYER_SKILL_MAX);
}

/// The objects of a list, for asking quickly whether one is among them. None may be listed twice.
template <class T>
class Members {
public:
    // Sorting puts equal pointers side by side, so comparing neighbours is enough: A, B, A becomes
    // A, A, B and is refused. The exception leaves the constructor, so no set with duplicates can
    // exist.
    explicit Members(const ZubList<T>& list) : sorted(list.begin(), list.end()) {
        std::ranges::sort(sorted);
        Require(std::ranges::adjacent_find(sorted) == sorted.end(), "a list holds something twice");
    }

    // Null is not among the objects of a list without gaps, so this also tests that a link is set.
    // Callers rely on that when they follow the pointer right after.
    bool Has(const T* object) const { return std::ranges::binary_search(sorted, object); }
    // The other list becomes a Members of its own first, so it is refused with an exception if it
    // repeats an object, and not merely answered with false. An empty list passes.
    bool HasAll(const ZubList<T>& list) const {
        return std::ranges::all_of(Members(list).sorted, [this](const T* object) { return Has(object); });
    }

private:
    std::vector<const T*> sorted;
};

/// Objects taken off the world's lists live on but are not relinked, so the rules must not be led to one.
class Checker {
public:
    explicit Checker(const World& checked) : world(checked) {}

    void CheckAll() const {
        CheckProperties(world.properties);
        CheckEach(world.allCountries);
        CheckEach(world.allPlayers);
        CheckEach(world.allCoaches);
        CheckEach(world.allTeams);
        CheckEach(world.allCompetitions);
        CheckEach(world.allDivisions);
        CheckEach(world.allMatches);
        // Each match has passed its own check by now, so both of its clubs are known; what remains
        // is how the matches fit together.
        CheckToday();
    }

private:
    void CheckEach(const auto& list) const {
        for (const auto* object : list) {
            Check(*object);
        }
    }

    void CheckProperties(const GameProperties& properties) const {
        // The loops of CheckAll would pass over empty lists without complaint, so a world with no
        // clubs or no competitions has to be refused here.
        Require(!world.allTeams.IsEmpty() && !world.allCompetitions.IsEmpty(), "the world is empty");
        for (const int index : properties.divConfigIndex) {
            Require(Within(index, 0, NUM_DIVISION_CONFIGURATIONS - 1), "unknown size of division");
        }
        Require(properties.globalCalendar.At(properties.gameDay.currentCalendarDay) != nullptr,
                "today is not in the calendar");
        for (const GlobalCalendarEntry& day : properties.globalCalendar) {
            Check(day);
        }
    }

    void Check(const GlobalCalendarEntry& day) const {
        // League and group stage must come together or not at all. A league round must lie between
        // 1 and NUM_LEAGUE_ROUNDS_MAX, while a cup round has only the lower limit.
        const bool isLeagueDay = day.competitionPhase == CompetitionPhase::GroupStage;
        Require(isLeagueDay == (day.matchType == MatchType::League), "a day is of both league and cup");
        Require(day.round >= 1 && (!isLeagueDay || day.round <= NUM_LEAGUE_ROUNDS_MAX), "unknown round");
        Require(day.competition == nullptr || competitions.Has(day.competition), "a day of an unknown competition");
    }

    void Check(const Country& country) const {
        Require(country.MyConfederation() != nullptr, "a country has no confederation");
        Require(teams.HasAll(country.myTeams), "a country has an unknown club");
        Require(IsSkill(country.targetSkillFirst), "a country's skill is out of range");
    }

    void Check(const Player& player) const {
        Require(Within(player.skill, PLAYER_SKILL_MIN, PLAYER_SKILL_MAX) &&
                    Within(player.aim, 0, NUM_PLAYER_POSITIONS * PLAYER_AIM_MAX) &&
                    Within(player.sickness, 0, PLAYER_SICKNESS_MAX),
                "a player's abilities are out of range");
        for (const std::int64_t amount :
             {player.Salary(), player.nextSalary, player.directSellPrice, player.bestOfferValue}) {
            Require(Within(amount, 0, BANK_AMOUNT_MAX), "a player's salary or price is out of range");
        }
        Require(countries.Has(player.country), "a player has no country");
        // The link is tested from both ends. The club must be known before its squad is read, and
        // that squad must hold this very player; a player without a club fails at the first half.
        Require(teams.Has(player.MyTeam()) && player.MyTeam()->players.Contains(&player), "a player has no club");
        // Either link may be null, but one that is set must lead to a club on the world's list.
        for (const Team* bidder : {player.SoldToTeam(), player.BestOfferTeam()}) {
            Require(bidder == nullptr || teams.Has(bidder), "an unknown club bids for a player");
        }
        CheckKeys(player.playerSeason.GoalsByCompetition());
    }

    void Check(const Coach& coach) const {
        const Team* club = coach.MyTeam();
        // A coach may be without a club. If he has one, that club must name him in return, so two
        // coaches cannot both claim it.
        Require(club == nullptr || (teams.Has(club) && club->MyCoach() == &coach), "a coach's club has another coach");
        if (coach.searchOptions) {
            Require(
                Within(coach.searchOptions->priceIntervalIndex, 0, std::ssize(PlayerSearchOptions::priceIntervals) - 1),
                "unknown price interval");
        }
        CheckKeys(coach.titles);
        CheckKeys(coach.competitionsWon);
    }

    void Check(const Team& team) const {
        // Unlike a coach, who can do without a club, a club must have a coach. The look-up comes
        // first because it also stops a null coach from being followed.
        Require(coaches.Has(team.MyCoach()) && team.MyCoach()->MyTeam() == &team, "a club has no coach");
        Require(countries.Has(team.country), "a club has no country");
        Require(Within(team.Morale(), TEAM_MORALE_MIN, TEAM_MORALE_MAX), "a club's morale is out of range");
        for (const int skill : {team.TargetPlayerSkill(), team.averageSkill, team.initLevel}) {
            Require(IsSkill(skill), "a club's skill is out of range");
        }
        Require(Within(team.stadium.NumberSeats(), 1, STADIUM_MAX_NUMBER_SEATS), "a ground's size is out of range");
        CheckKeys(team.competitionsWon);
        CheckSquad(team);
        CheckEntries(team);
    }

    void CheckSquad(const Team& team) const {
        Require(!team.players.IsEmpty() && players.HasAll(team.players), "a squad is empty or has an unknown player");
        // The positions are counted afresh and compared with what the club reports, by position
        // and in total. A squad of 20 whose club reports 21 fails, and so does one with the right
        // total but a defender counted as a forward.
        PositionCounts counts;
        for (const Player* player : team.players) {
            // Being on the squad list is not enough: a player listed by this club who names
            // another one as his own is refused.
            Require(player->MyTeam() == &team, "a player is in two squads");
            ++counts[player->Position()];
        }
        Require(counts == team.NumPlayersInSquad() && counts.Total() == team.NumPlayersTotal(),
                "a squad is miscounted");
    }

    /// The club's own note of the competitions it plays.
    void CheckEntries(const Team& team) const {
        for (const Competition* competition : team.MyCompetitions()) {
            Require(competitions.Has(competition), "a club plays an unknown competition");
            const Division* division = team.MyDivision(competition);
            // A club may play a competition without having a division in it. Where there is one,
            // it must belong to that same competition and list the club.
            Require(division == nullptr || (division->MyCompetition() == competition && division->ContainsTeam(&team)),
                    "a club is not in its division");
        }
        Require(competitions.HasAll(team.nextYearCompetitions), "a club will play an unknown competition");
    }

    void Check(const Competition& competition) const {
        Require(competition.competitionType != CompetitionType::RegionalLeague || competition.region != nullptr,
                "a regional league has no region");
        competition.GetName();  // Throws for a type that the game does not play.
        CheckEntrants(competition.allCompetitionTeams, competition);
        CheckEntrants(competition.supernumeraryTeams, competition);
        for (const ListOfTeams& phaseTeams : competition.phaseTeams) {
            CheckEntrants(phaseTeams, competition);
        }
        Require(divisions.HasAll(competition.divisions), "a competition has an unknown division");
        for (const Division* division : competition.divisions) {
            // A division names a single competition, so if two of them list it, the check fails
            // for the one it does not name.
            Require(division->MyCompetition() == &competition, "a division is in two competitions");
        }
        for (const CompetitionQualification& rule : competition.competitionQualifications) {
            // Equal limits are allowed: 0 to 0 and 2 to 2 pass, while 3 to 2 and anything below
            // zero fail.
            Require(rule.numTeamsMin >= 0 && rule.numTeamsMin <= rule.numTeamsMax,
                    "qualifying places are out of range");
        }
        Require(Within(competition.podiumLength, 0, PODIUM_PLACES_MAX), "a podium's size is out of range");
        Require(Within(competition.configuration.teamsPerDivision, 0, TEAMS_PER_DIVISION_MAX),
                "unknown size of division");
    }

    void Check(const Division& division) const {
        const Competition* competition = division.MyCompetition();
        // Has to come before CheckEntrants, which takes the competition by reference and so cannot
        // be given a null one.
        Require(competitions.Has(competition), "a division has no competition");
        Require(division.number >= 1 && division.teams.Count() <= TEAMS_PER_DIVISION_MAX, "a division is out of range");
        CheckEntrants(division.teams, *competition);
        for (const Team* team : division.teams) {
            // The other half of the test in CheckEntries. There the division a club names must
            // list the club; here each club a division lists must name that division.
            Require(team->MyDivision(competition) == &division, "a club is not in its division");
        }
    }

    void CheckEntrants(const ListOfTeams& entrants, const Competition& competition) const {
        // The clubs must be known before the loop asks each of them for its record.
        Require(teams.HasAll(entrants), "a competition has an unknown club");
        for (const Team* team : entrants) {
            Require(team->CompetitionData(&competition) != nullptr, "a club has no record in its competition");
        }
    }

    void Check(const Match& match) const {
        // The calendar entry of a match obeys the same rules as the days of the calendar itself.
        Check(match.calEntry);
        Require(competitions.Has(match.competition), "a match has no competition");
        Require(match.division == nullptr || divisions.Has(match.division), "a match is of an unknown division");
        for (const Team* team : {match.homeTeam, match.awayTeam}) {
            Require(teams.Has(team) && team->CompetitionData(match.competition) != nullptr, "a match lacks a club");
        }
        Require(Within(match.attendance, 0, STADIUM_MAX_NUMBER_SEATS) && Within(match.ticketPrice, 0, TICKET_PRICE_MAX),
                "a gate is out of range");
        // Both links need only be set. They are not looked up among the world's objects, so an
        // event may name a player who is no longer on its lists.
        for (const MatchEvent& event : match.eventList) {
            Require(event.team != nullptr && event.player != nullptr, "an event of a match is about nobody");
        }
    }

    void CheckToday() const {
        // Gathering the clubs of all matches in one list lets HasAll catch a club that plays
        // twice. A against B and C against A give A, B, C, A, and the second A is refused, as is a
        // club playing itself.
        ListOfTeams playing;
        for (const Match* match : world.allMatches) {
            playing.Add(match->homeTeam);
            playing.Add(match->awayTeam);
        }
        Require(teams.HasAll(playing), "a match lacks a club");
        for (const Player* player : world.tradedPlayers) {
            Require(players.Has(player), "an unknown player has been sold");
        }
    }

    // Only the key of each entry is tested, as the counts themselves are plain numbers.
    void CheckKeys(const CompetitionMap<int>& counts) const {
        for (const auto& entry : counts) {
            Require(entry.competition != nullptr, "a count is of no competition");
        }
    }

    static constexpr int PODIUM_PLACES_MAX = 3;
    static constexpr std::int64_t TICKET_PRICE_MAX = 1'000'000;  ///< No rule, but a gate must be a sum a bank can hold.

    // Must stay ahead of the sets below: members are initialised in the order they are declared,
    // and each set is built from this one. The sets are copies, so a Checker is good only while
    // the world's lists stay as they are.
    const World& world;
    const Members<Team> teams{world.allTeams};
    const Members<Player> players{world.allPlayers};
    const Members<Coach> coaches{world.allCoaches};
    const Members<Country> countries{world.allCountries};
    const Members<Competition> competitions{world.allCompetitions};
    const Members<Division> divisions{world.allDivisions};
};

}  // namespace

void CheckConsistency(const World& world) {
    Checker(world).CheckAll();
}

}  // namespace CareerCheck
