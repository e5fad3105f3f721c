#pragma once

// The kinds, phases and match types of competitions. Save files store the values, so their order is fixed.

enum class CompetitionType {
    NationalLeague,
    RegionalLeague,
    NationalCup,
    LeagueCup,
    InternationalLeague,
    NationalSuperCup,
    InternationalSuperCup,
    SuperLeague,
};
inline constexpr int NUM_COMPETITION_TYPES = 8;

enum class CompetitionSubtype {
    None,
    ChampionsLeague,
    EuropaLeague,
    Libertadores,
    SudAmericana,
    ConcacafChampions,
    African,
    Asian,
    SuperLeague,
};
inline constexpr int NUM_COMPETITION_SUBTYPES = 9;

/// GroupStage is league play; the other two are knock-out play.
enum class CompetitionPhase { Playoffs, GroupStage, FinalPhase };
inline constexpr int NUM_COMPETITION_PHASES = 3;

enum class MatchType { League, CupFirstLeg, CupSecondLeg, CupSingleLeg };

/// A club's state in a cup.
enum class IsInCup { Playing, SkipNext, Eliminated, NotPresent };

enum class DivisionStructure { Hierarchic, Groups, Mixed, None };

/// Whether divisions are numbered or lettered.
enum class DivisionNamesRule { Division, Group, None };

/// What a place in a league table leads to.
enum class StandingsPositionType { Relegation = -1, NoChange = 0, Promotion = 1, Qualification = 2 };
