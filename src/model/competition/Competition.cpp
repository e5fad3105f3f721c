/*
 * Sets a competition up, keeps its entries in step with the clubs, works out prizes and rank
 * points, and restores links after a load. Clubs have to be entered through AddTeam before
 * Initialize runs, because that call deals a league's clubs into divisions and may drop a
 * competition with too few. An entry has two sides, allCompetitionTeams and the club's own record,
 * and AddTeam and RemoveTeam change both. Rewards and the starting phase are read from the
 * competition's own copy of its type's configuration.
 */
#include "model/competition/Competition.h"

#include <stdexcept>

#include "model/club/Team.h"
#include "model/competition/Division.h"
#include "model/world/World.h"
#include "platform/Enums.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "services/ZubafonOptions.h"

namespace {

constexpr int CUP_PODIUM_LENGTH = 2;
constexpr int LEAGUE_PODIUM_LENGTH = 3;

/// By subtype; they weigh both prizes and rank points.
constexpr std::array<int, NUM_COMPETITION_SUBTYPES> SUBTYPE_FACTORS{1, 5, 4, 5, 4, 4, 3, 3, 2};

// PostLoad compares versions as text, character by character, so their order comes out right only
// while they are digit strings of the same length.
constexpr std::string_view LAST_VERSION_WITHOUT_TARGET_SKILLS = "20200801";

std::int64_t BasePrize(CoachEventType eventType) {
    switch (eventType) {
        case CoachEventType::CompetitionWon:
            return PRIZE_MONEY_COMPETITION_WINNER;
        case CoachEventType::CompetitionSecond:
            return PRIZE_MONEY_COMPETITION_SECOND;
        case CoachEventType::CompetitionThird:
            return PRIZE_MONEY_COMPETITION_THIRD;
        case CoachEventType::BestScorer:
            return PRIZE_MONEY_BEST_STRIKER;
        default:
            return 0;
    }
}

}  // namespace

// Members are initialised in the order the class declares them: configuration comes before
// podiumLength, which needs it for IsLeague(), and podiumLength before podium. Moving those
// declarations would size the podium from unset values.
Competition::Competition(CompetitionType type, CompetitionSubtype subtype, std::string namesRuleParameter,
                         Confederation* ofConfederation, RegionalFederation* ofRegionalFederation, Country* ofCountry,
                         Region* ofRegion)
    : ZubObject(true),
      configuration(CompetitionConfiguration::ForType(type)),
      confederation(ofConfederation),
      regionalFederation(ofRegionalFederation),
      country(ofCountry),
      region(ofRegion),
      competitionType(type),
      competitionSubtype(subtype),
      podiumLength(IsLeague() ? LEAGUE_PODIUM_LENGTH : CUP_PODIUM_LENGTH),
      podium(podiumLength) {
    configuration.namesRuleParameter = std::move(namesRuleParameter);
}

void Competition::Initialize() {
    if (allCompetitionTeams.Count() == 1) {
        DeleteCompetition();
        return;
    }
    switch (competitionType) {
        case CompetitionType::RegionalLeague:
        case CompetitionType::NationalCup:
        case CompetitionType::InternationalLeague:
            break;
        case CompetitionType::NationalLeague:
        case CompetitionType::SuperLeague:
            InitializeLeague();
            break;
        default:
            throw std::logic_error(fmt::format("Competition type not implemented: {0}. Competition.Initialize().",
                                               EnumName(competitionType)));
    }
    // The first phase marked as played becomes the active one. With the configurations from
    // ForType that is the group stage for a league and the final phase for a cup.
    for (const CompetitionPhase phase : EnumValues<CompetitionPhase>()) {
        if (configuration.IsPhasePlayed(phase)) {
            activePhase = phase;
            break;
        }
    }
}

void Competition::InitializeLeague() {
    const int teamsPerDivision = World::instance->TeamsPerDivision(competitionType);
    if (allCompetitionTeams.Count() < teamsPerDivision) {
        DeleteCompetition();
        return;
    }
    // With 50 clubs, 20 to a division and a limit of 4 divisions, min(50 / 20, 4) gives 2: clubs 0
    // to 39 are dealt out and 40 to 49 wait as supernumeraries.
    const int numDivisions = std::min(allCompetitionTeams.Count() / teamsPerDivision,
                                      ZubafonOptions::instance->numDivisionsLeagueMax[EnumIndex(competitionType)]);
    if (competitionType == CompetitionType::SuperLeague) {
        allCompetitionTeams.SortByInitLevelDesc();
    } else {
        allCompetitionTeams.SortByInitOrder(false);
    }

    for (int i = 0; i < allCompetitionTeams.Count(); ++i) {
        Team* team = allCompetitionTeams[i];
        if (i >= numDivisions * teamsPerDivision) {
            supernumeraryTeams.Add(team);
            continue;
        }
        // At 20 to a division, clubs 0 and 20 each open a new one, so Last() below is the division
        // being filled.
        if (i % teamsPerDivision == 0) {
            AddDivision(std::make_unique<Division>(this, divisions.Count() + 1));
        }
        divisions.Last()->AddTeam(team);
        PhaseTeams(CompetitionPhase::GroupStage).Add(team);
    }
    SetDivisionsTargetSkill();
}

void Competition::DeleteCompetition() {
    World::instance->allCompetitions.Remove(this);
    RemoveAllTeams();
}

// Asks the club's record rather than searching allCompetitionTeams, which is why AddTeam must
// write both sides to keep a second entry out.
bool Competition::HasTeam(const Team* team) const {
    return team->CompetitionData(this) != nullptr;
}

void Competition::AddTeam(Team* team) {
    if (!HasTeam(team)) {
        allCompetitionTeams.Add(team);
        team->AddCompetition(this);
    }
}

void Competition::RemoveTeam(Team* team) {
    allCompetitionTeams.Remove(team);
    team->RemoveCompetition(this);
}

void Competition::RemoveAllTeams() {
    // RemoveTeam shortens the list on each pass, so the first place is taken until none is left.
    while (!allCompetitionTeams.IsEmpty()) {
        RemoveTeam(allCompetitionTeams[0]);
    }
}

Division* Competition::AddDivision(std::unique_ptr<Division> division) {
    division->SetCompetition(this);
    // The list gets the plain pointer before the move below empties the unique_ptr; the world then
    // owns the division.
    divisions.Add(division.get());
    return World::instance->allDivisions.Adopt(std::move(division));
}

void Competition::SetDivisionsTargetSkill() {
    if (competitionType == CompetitionType::NationalLeague) {
        divisions.SetTargetSkill();
    }
}

void Competition::AddCompetitionQualification(int numTeamsMin, int numTeamsMax, float divisionRangeMax,
                                              Competition* forCompetition, Competition* exceptInCompetition) {
    // The IDs are stored beside the pointers because PostLoad finds the competitions again by ID.
    competitionQualifications.push_back({.numTeamsMax = numTeamsMax,
                                         .numTeamsMin = numTeamsMin,
                                         .divisionRangeMax = divisionRangeMax,
                                         .forCompetition = forCompetition,
                                         .forCompetitionID = LinkID(forCompetition),
                                         .exceptInCompetition = exceptInCompetition,
                                         .exceptInCompetitionID = LinkID(exceptInCompetition)});
}

bool Competition::HasHumanCoach() const {
    return allCompetitionTeams.HasHumanCoach();
}

bool Competition::HasPresentCoach(SimulationFlag simulationFlag) const {
    return allCompetitionTeams.HasPresentCoach(simulationFlag);
}

// Under BySubtype a factor of 0.5 and a subtype weight of 5 give 2.5; under Standard the same
// competition gets 0.5.
float Competition::PrizeMultiplier() const {
    const bool bySubtype = configuration.prizeRule == CompetitionPrizeRule::BySubtype;
    return Single(bySubtype ? SUBTYPE_FACTORS[EnumIndex(competitionSubtype)] : 1) * configuration.prizeMoneyFactor;
}

std::int64_t Competition::PrizeMoneyValue(CoachEventType eventType) const {
    return TruncateToInt(Single(BasePrize(eventType)) * PrizeMultiplier());
}

// The subtype weighs in here whatever the prize rule says: 4 points at a weight of 4 make 16.
int Competition::RankPointsFactor() const {
    return configuration.rankPointsFactor * SUBTYPE_FACTORS[EnumIndex(competitionSubtype)];
}

void Competition::PostLoad(std::string_view saveGameVersion) {
    if (saveGameVersion <= LAST_VERSION_WITHOUT_TARGET_SKILLS) {
        SetDivisionsTargetSkill();
    }
    const ListOfCompetitions& competitions = World::instance->allCompetitions;
    for (CompetitionQualification& rule : competitionQualifications) {
        rule.forCompetition = competitions.FindCompetitionByID(rule.forCompetitionID);
        rule.exceptInCompetition = competitions.FindCompetitionByID(rule.exceptInCompetitionID);
        // Only a missing target is logged, and the rule stays in the list with a null pointer.
        // exceptInCompetition may be null without a message.
        if (rule.forCompetition == nullptr) {
            Log::Error("Competition.PostLoad(): forCompetition==null, forCompetitionId={0}", rule.forCompetitionID);
        }
    }
    podium.PostLoad();
    for (LastWinnersRecord& record : lastWinners) {
        record.PostLoad();
    }
}
