#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/GameConstants.h"
#include "model/club/ListOfTeams.h"
#include "model/coach/CoachEvent.h"
#include "model/competition/CompetitionConfiguration.h"
#include "model/competition/CompetitionQualification.h"
#include "model/competition/ListOfDivisions.h"
#include "model/competition/Podium.h"
#include "model/object/ZubLimitedList.h"
#include "model/object/ZubObject.h"
#include "model/player/ListOfPlayers.h"
#include "platform/Color.h"
#include "platform/Picture.h"

class Confederation;
class Country;
class Region;
class RegionalFederation;

/// A league with its divisions, or a knock-out cup. It lasts the whole career, is played once every season and keeps
/// the roll of its winners. Knock-out rounds are numbered by their ties: 1 is the final, 2 the semi-finals, then 4, 8.
class Competition final : public ZubObject {
public:
    Competition() = default;
    Competition(CompetitionType type, CompetitionSubtype subtype, std::string namesRuleParameter,
                Confederation* ofConfederation, RegionalFederation* ofRegionalFederation, Country* ofCountry,
                Region* ofRegion);

    // Setting up
    /// Deals the entered clubs into divisions; a competition with too few clubs deletes itself.
    void Initialize();
    void DeleteCompetition();
    bool HasTeam(const Team* team) const;
    /// Does nothing for a club that is entered already.
    void AddTeam(Team* team);
    void RemoveTeam(Team* team);
    void RemoveAllTeams();
    /// Lists the division here and hands it to the world.
    Division* AddDivision(std::unique_ptr<Division> division);
    void SetDivisionsTargetSkill();
    void AddCompetitionQualification(int numTeamsMin, int numTeamsMax, float divisionRangeMax,
                                     Competition* forCompetition, Competition* exceptInCompetition);

    // The season
    void BeginSeason();
    /// Draws as many ties as bring the field down to a power of two; the other clubs skip the round.
    void CupDraw(CompetitionPhase phase);
    ListOfTeams GetTeamsInCupState(IsInCup state) const;
    /// Fills the podium of a league; a cup's is filled when its final is decided.
    void CheckWinner();
    void DeclareFinalPhaseWinner(Team* firstPlaceTeam, Team* secondPlaceTeam);
    void SetPodiumPlace(int place, Team* team, CoachEventType eventType);
    void EndOfSeason();
    /// Enters the clubs that have qualified into next season's competitions.
    void CheckNextYearTeams();
    /// Entry k is the competition that place k + 1 of the top division leads to.
    std::vector<Competition*> GetQualifyingTeams() const;
    /// Clubs that go up, and down, between two neighbouring divisions.
    int NumTeamsSwapping() const;

    bool IsLeague() const { return configuration.winnerCriteria == CompetionWinnerCriteria::League; }
    ListOfTeams& PhaseTeams(CompetitionPhase phase) { return phaseTeams[static_cast<std::size_t>(phase)]; }
    const ListOfTeams& PhaseTeams(CompetitionPhase phase) const { return phaseTeams[static_cast<std::size_t>(phase)]; }
    int FirstRoundPlayed(CompetitionPhase phase) const { return firstRoundPlayed[static_cast<std::size_t>(phase)]; }
    bool HasHumanCoach() const;
    bool HasPresentCoach(SimulationFlag simulationFlag) const;

    // Rewards
    float PrizeMultiplier() const;
    std::int64_t PrizeMoneyValue(CoachEventType eventType) const;
    int RankPointsFactor() const;

    // Looks
    std::string GetName() const override;
    std::string GetName(bool lineBreaks) const;
    std::string GetShortName() const;
    void SetName(bool lineBreaks) const;
    void SetShortName() const;
    void LanguageChanged() override;
    Color GetColor() const;
    /// The flag of the area it covers.
    Picture GetIcon() const;

    using ZubObject::PostLoad;
    void PostLoad(std::string_view saveGameVersion);

    void Serialize(auto& archive) {
        ZubObject::Serialize(archive);
        archive("configuration", configuration);
        archive("divisions", divisions);
        archive("allCompetitionTeams", allCompetitionTeams);
        archive("supernumeraryTeams", supernumeraryTeams);
        archive("phaseTeams", phaseTeams);
        archive("firstRoundPlayed", firstRoundPlayed);
        archive("confederation", confederation);
        archive("regionalFederation", regionalFederation);
        archive("country", country);
        archive("region", region);
        archive("competitionType", competitionType);
        archive("competitionSubtype", competitionSubtype);
        archive("podiumLength", podiumLength);
        archive("competitionQualifications", competitionQualifications);
        archive("strikers", strikers);
        archive("activePhase", activePhase);
        archive("podium", podium);
        archive("terminated", terminated);
        archive("moneyRatio", moneyRatio);
        archive("averageSkill", averageSkill);
        archive("ticketPrice", ticketPrice);
        archive("lastWinners", lastWinners);
    }

    CompetitionConfiguration configuration;
    ListOfDivisions divisions;        ///< Top level first; none in a cup.
    ListOfTeams allCompetitionTeams;  ///< Every club entered.
    ListOfTeams supernumeraryTeams;   ///< Entered in a league, but waiting for a place in its last division.
    std::array<ListOfTeams, NUM_COMPETITION_PHASES> phaseTeams;
    std::array<int, NUM_COMPETITION_PHASES> firstRoundPlayed{};  ///< First knock-out round of a phase; 0 for none.
    Confederation* confederation = nullptr;                      ///< With the next three, the area covered.
    RegionalFederation* regionalFederation = nullptr;
    Country* country = nullptr;
    Region* region = nullptr;
    CompetitionType competitionType = CompetitionType::NationalLeague;
    CompetitionSubtype competitionSubtype = CompetitionSubtype::None;
    int podiumLength = 0;
    std::vector<CompetitionQualification> competitionQualifications;
    ListOfPlayers strikers;  ///< Top scorers as of `DataManager::UpdateStrikers`.
    CompetitionPhase activePhase = CompetitionPhase::GroupStage;
    Podium podium;
    bool terminated = false;  ///< This season's final has been decided.
    double moneyRatio = 1;    ///< This and the next two keep their starting values.
    int averageSkill = PLAYER_SKILL_MAX / 2;
    std::int64_t ticketPrice = 1;
    ZubLimitedList<LastWinnersRecord> lastWinners{LAST_WINNERS_LENGTH_MAX};

private:
    void InitializeLeague();
    /// Enters the podium in the roll of honour, and counts the title for the winning club and its coach.
    void RecordWinners();

    // In the active language; empty until first asked for.
    mutable std::string nameWithLineBreaks;
    mutable std::string nameNoLineBreaks;
    mutable std::string shortName;
};

/// What competitions of that type are called: "League", "Cup".
std::string CompetitionTypeName(CompetitionType competitionType);
