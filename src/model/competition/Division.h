#pragma once

#include <string>
#include <vector>

#include "model/club/ListOfTeams.h"
#include "model/competition/CompetitionTypes.h"
#include "model/object/ZubObject.h"
#include "model/player/ListOfPlayers.h"

/// One level of a league: the clubs that play each other in it. Each place in its table has a target skill, towards
/// which the squad of the club in that place drifts.
class Division final : public ZubObject {
public:
    Division() = default;
    Division(Competition* ofCompetition, int divisionNumber);

    Competition* MyCompetition() const { return competition; }
    /// Throws when the division already belongs to another competition.
    void SetCompetition(Competition* newCompetition);

    // These keep each club's own note of its division in step.
    void AddTeam(Team* team);
    void InsertTeam(int index, Team* team);
    void RemoveTeam(Team* team);
    void RemoveAllTeams();
    /// Sends this division's last clubs down, and brings up the first of the division below.
    void SwapTeams(Division* withDivision, int numTeams);
    /// Lets this division's last clubs go for the best of those waiting outside the league, human coaches first.
    void ExchangeTeams(ListOfTeams& waitingTeams, int numTeams);

    bool ContainsTeam(const Team* team) const;
    bool HasHumanCoach() const;
    bool HasPresentCoach(SimulationFlag simulationFlag) const;
    bool AcceptsHumanCoaches() const;

    std::string GetName() const override;
    std::string GetShortName() const;
    std::string DivisionNumberString() const;
    void LanguageChanged() override;

    /// Places count from 1.
    int GetTargetSkillForPosition(int position) const;
    /// What finishing in that place leads to. In the top division it may be both relegation and qualification.
    std::vector<StandingsPositionType> GetStandingsPositionTypes(int position) const;

    void Initialize() {}
    void BeginSeason();
    /// Sorts the clubs into table order and numbers their places.
    void ComputeTeamsLeaguePosition();
    void PostDay() override;

    void Serialize(auto& archive) {
        archive("number", number);
        archive("structure", structure);
        archive("namesRule", namesRule);
        archive("teams", teams);
        archive("strikers", strikers);
        archive("targetSkillFirst", targetSkillFirst);
        archive("deltaSkillByPosition", deltaSkillByPosition);
        archive("competition", competition);
    }

    int number = 1;  ///< 1 for the top level.
    DivisionStructure structure = DivisionStructure::Hierarchic;
    DivisionNamesRule namesRule = DivisionNamesRule::Division;
    ListOfTeams teams;                ///< In table order after a league day, in pairing order during one.
    ListOfPlayers strikers;           ///< Top scorers as of `DataManager::UpdateStrikers`.
    int targetSkillFirst = 0;         ///< Target player skill of the club in first place.
    double deltaSkillByPosition = 0;  ///< How much that target drops with each place.

private:
    Competition* competition = nullptr;
    mutable std::string name;  ///< In the active language; empty until first asked for.
    mutable std::string shortName;
};
