/*
 * Builds the rules for each type of competition in layers: Covering sets the area, the one phase
 * played and the weights, League and Cup add how a winner is found, and GroupCup and SuperCup
 * refine Cup. Configure picks the builder and the numbers for a type. ForType runs it for each
 * type on first use and hands out entries of that one table, which a competition copies and may
 * then alter with SetRules.
 */
#include "model/competition/CompetitionConfiguration.h"

#include <stdexcept>

#include "platform/Enums.h"

namespace {

using Area = CompetitionConverage;

/// What a type of competition is worth, and how it draws a crowd.
struct Weight {
    float prizes;
    float attendance;
    float tickets;
    // Not unique: the national league, the international super cup and the super league share 2,
    // so this alone does not settle their order.
    int sortOrder;
    int rankPoints;
};

/// Whether a cup keeps its clubs from one season to the next.
enum class Entry { ForGood, ForOneSeason };

// What is not set here keeps the defaults of the struct, such as Standard prizes and a
// teamsPerDivision of 0, until a caller changes it.
CompetitionConfiguration Covering(Area area, CompetitionPhase phase, const Weight& weight) {
    CompetitionConfiguration configuration;
    configuration.competitionConverage = area;
    configuration.competitionPhasesPlayed[EnumIndex(phase)] = true;
    configuration.prizeMoneyFactor = weight.prizes;
    configuration.attendanceFactor = weight.attendance;
    configuration.ticketPriceFactor = weight.tickets;
    configuration.sortOrder = weight.sortOrder;
    configuration.rankPointsFactor = weight.rankPoints;
    return configuration;
}

// endOfSeasonActions stays all false, so a league's configuration asks for neither its clubs nor
// its phase lists to be cleared when the season ends.
CompetitionConfiguration League(Area area, const Weight& weight) {
    CompetitionConfiguration league = Covering(area, CompetitionPhase::GroupStage, weight);
    league.winnerCriteria = CompetionWinnerCriteria::League;
    league.divisionStructure = DivisionStructure::Hierarchic;
    league.divisionNamesRule = DivisionNamesRule::Division;
    league.strikersCriteria = CompetitionStrikersCriteria::PerDivision;
    return league;
}

CompetitionConfiguration Cup(Area area, Entry entry, const Weight& weight) {
    CompetitionConfiguration cup = Covering(area, CompetitionPhase::FinalPhase, weight);
    cup.winnerCriteria = CompetionWinnerCriteria::Cup;
    cup.strikersCriteria = CompetitionStrikersCriteria::Global;
    // The phase lists go in either case; the clubs themselves go only under ForOneSeason.
    cup.endOfSeasonActions = {.removeAllTeams = entry == Entry::ForOneSeason, .clearTeamsInPhases = true};
    return cup;
}

CompetitionConfiguration GroupCup(Area area, Entry entry, int teamsPerGroup, const Weight& weight) {
    CompetitionConfiguration cup = Cup(area, entry, weight);
    cup.divisionStructure = DivisionStructure::Groups;
    cup.divisionNamesRule = DivisionNamesRule::Group;
    cup.teamsPerDivision = teamsPerGroup;
    return cup;
}

CompetitionConfiguration SuperCup(Area area, CompetitionPrizeRule prizeRule, const Weight& weight) {
    CompetitionConfiguration cup = Cup(area, Entry::ForOneSeason, weight);
    cup.prizeRule = prizeRule;
    // Has to follow the call to Cup, which has already chosen Global.
    cup.strikersCriteria = CompetitionStrikersCriteria::None;
    return cup;
}

CompetitionConfiguration Configure(CompetitionType type) {
    switch (type) {
        case CompetitionType::NationalLeague:
            return League(Area::Country,
                          {.prizes = 1, .attendance = 1, .tickets = 1, .sortOrder = 2, .rankPoints = 10});
        // A cup by its rules despite the name: GroupCup keeps the Cup criterion, so
        // Competition::IsLeague() is false and the podium has two places. InternationalLeague is
        // built the same way.
        case CompetitionType::RegionalLeague:
            return GroupCup(Area::Region, Entry::ForGood, 4,
                            {.prizes = 0.3F, .attendance = 0.8F, .tickets = 0.6F, .sortOrder = 6, .rankPoints = 1});
        case CompetitionType::NationalCup:
            return Cup(Area::Country, Entry::ForGood,
                       {.prizes = 0.5F, .attendance = 1.2F, .tickets = 1.2F, .sortOrder = 3, .rankPoints = 4});
        case CompetitionType::LeagueCup:
            return GroupCup(Area::Country, Entry::ForOneSeason, 0,
                            {.prizes = 0.2F, .attendance = 0.6F, .tickets = 0.7F, .sortOrder = 5, .rankPoints = 2});
        case CompetitionType::InternationalLeague:
            return GroupCup(Area::Confederation, Entry::ForOneSeason, 0,
                            {.prizes = 1, .attendance = 1.4F, .tickets = 2, .sortOrder = 1, .rankPoints = 40});
        case CompetitionType::NationalSuperCup:
            return SuperCup(Area::Country, CompetitionPrizeRule::BySubtype,
                            {.prizes = 0.5F, .attendance = 0.8F, .tickets = 0.7F, .sortOrder = 3, .rankPoints = 1});
        case CompetitionType::InternationalSuperCup:
            return SuperCup(Area::Confederation, CompetitionPrizeRule::Standard,
                            {.prizes = 1, .attendance = 1, .tickets = 1.4F, .sortOrder = 2, .rankPoints = 15});
        case CompetitionType::SuperLeague:
            return League(Area::WorldWide,
                          {.prizes = 3, .attendance = 2, .tickets = 2, .sortOrder = 2, .rankPoints = 30});
    }
    // ForType builds the whole table at once, so a type without a case above makes the first
    // lookup throw, whichever type was asked for.
    throw std::logic_error("Invalid competition configuration");
}

}  // namespace

const CompetitionConfiguration& CompetitionConfiguration::ForType(CompetitionType competitionType) {
    static const auto byType = [] {
        std::array<CompetitionConfiguration, NUM_COMPETITION_TYPES> configurations;
        for (const CompetitionType type : EnumValues<CompetitionType>()) {
            configurations[EnumIndex(type)] = Configure(type);
        }
        return configurations;
    }();
    return byType.at(EnumIndex(competitionType));
}

// Table entries are const, so this is for a competition's own copy. The new prize rule decides
// whether PrizeMultiplier counts the subtype.
void CompetitionConfiguration::SetRules(CompetitionNamesRule namesRule, std::string parameter,
                                        CompetitionPrizeRule newPrizeRule) {
    competitionNamesRule = namesRule;
    namesRuleParameter = std::move(parameter);
    prizeRule = newPrizeRule;
}
