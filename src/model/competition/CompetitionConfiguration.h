#pragma once

#include <array>
#include <string>

#include "model/competition/CompetitionTypes.h"

/// The area a competition draws its clubs from.
enum class CompetitionConverage { Region, Country, Confederation, RegionalFederation, WorldWide };
enum class CompetitionPrizeRule { Standard, BySubtype };
/// Whether top scorers are listed for the whole competition or for each division.
enum class CompetitionStrikersCriteria { Global, PerDivision, None };
enum class CompetionWinnerCriteria { Cup, League };
enum class CompetitionNamesRule { Standard, CustomCountry, CustomInternational };

/// What a competition lets go of when its season ends.
struct EndOfSeasonActions {
    bool removeAllTeams = false;
    bool clearTeamsInPhases = false;

    void Serialize(auto& archive) {
        archive("removeAllTeams", removeAllTeams);
        archive("clearTeamsInPhases", clearTeamsInPhases);
    }
};

/// How competitions of one type are run: their phases, divisions, prizes and pull at the gate. Each competition
/// carries a copy.
struct CompetitionConfiguration {
    static const CompetitionConfiguration& ForType(CompetitionType competitionType);

    bool IsPhasePlayed(CompetitionPhase phase) const {
        return competitionPhasesPlayed[static_cast<std::size_t>(phase)];
    }
    void SetRules(CompetitionNamesRule namesRule, std::string parameter, CompetitionPrizeRule newPrizeRule);

    CompetitionConverage competitionConverage = CompetitionConverage::Country;
    std::array<bool, NUM_COMPETITION_PHASES> competitionPhasesPlayed{};
    DivisionStructure divisionStructure = DivisionStructure::None;
    DivisionNamesRule divisionNamesRule = DivisionNamesRule::None;
    CompetitionPrizeRule prizeRule = CompetitionPrizeRule::Standard;
    CompetitionStrikersCriteria strikersCriteria = CompetitionStrikersCriteria::None;
    int rankPointsFactor = 0;
    int teamsPerDivision = 0;  ///< 0: as the player chose for the career.
    float prizeMoneyFactor = 1;
    float attendanceFactor = 1;
    float ticketPriceFactor = 1;
    CompetionWinnerCriteria winnerCriteria = CompetionWinnerCriteria::Cup;
    CompetitionNamesRule competitionNamesRule = CompetitionNamesRule::Standard;
    std::string namesRuleParameter;
    int sortOrder = 0;  ///< Place in lists of competitions, lowest first.
    EndOfSeasonActions endOfSeasonActions;

    void Serialize(auto& archive) {
        archive("competitionConverage", competitionConverage);
        archive("competitionPhasesPlayed", competitionPhasesPlayed);
        archive("divisionStructure", divisionStructure);
        archive("divisionNamesRule", divisionNamesRule);
        archive("prizeRule", prizeRule);
        archive("strikersCriteria", strikersCriteria);
        archive("rankPointsFactor", rankPointsFactor);
        archive("teamsPerDivision", teamsPerDivision);
        archive("prizeMoneyFactor", prizeMoneyFactor);
        archive("attendanceFactor", attendanceFactor);
        archive("ticketPriceFactor", ticketPriceFactor);
        archive("winnerCriteria", winnerCriteria);
        archive("competitionNamesRule", competitionNamesRule);
        archive("namesRuleParameter", namesRuleParameter);
        archive("sortOrder", sortOrder);
        archive("endOfSeasonActions", endOfSeasonActions);
    }
};
