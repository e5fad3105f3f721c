#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/GameConstants.h"
#include "model/club/TeamCompetitionData.h"
#include "model/competition/CompetitionMap.h"
#include "model/competition/ListOfCompetitions.h"
#include "model/object/ChangeableName.h"
#include "model/object/ZubObject.h"
#include "model/player/ListOfPlayers.h"

class Coach;
class Division;
struct GlobalCalendarEntry;

/// A club as the competitions see it: its name, squad, coach and morale, and its place in every league and cup it is
/// entered in. Every one is a `Team`.
class TeamBase : public ZubObject {
public:
    const std::string& Name() const { return name.Current(); }
    const std::string& OriginalName() const { return name.Original(); }
    const std::optional<std::string>& ChangedName() const { return name.Changed(); }
    /// A club without a short name takes that from the same text.
    void SetName(std::string_view newName);
    const std::string& ShortName() const { return shortName; }
    void SetShortName(std::string_view newName);
    /// The name with no-break spaces, so that it stays on one line.
    std::string ScreenName() const;

    Coach* MyCoach() const { return coach; }
    /// Links club and coach both ways, releases the old coach and resets morale.
    void SetCoach(Coach* newCoach);
    void CheckCoachTeamPointer();
    bool HasHumanCoach() const;
    /// A human takes the club's decisions of that kind.
    bool HasPresentCoach(SimulationFlag simulationFlag) const;

    int Morale() const { return morale; }
    void ResetMorale() { morale = TEAM_MORALE_DEFAULT; }
    void ChangeMorale(int delta);
    int TargetPlayerSkill() const { return targetPlayerSkill; }
    void SetTargetPlayerSkill(int skill);
    std::int64_t GetTotalSalaries() const { return totalSalaries; }
    void UpdateTotalSalaries();

    // Competitions. Look-ups answer null, or an empty text, where the club has none.
    ListOfCompetitions MyCompetitions() const;
    Competition* FindCompetition(CompetitionType competitionType) const;
    Competition* FindCompetition(const GlobalCalendarEntry& day) const;
    /// Throws when the club is entered already.
    void AddCompetition(Competition* competition);
    void RemoveCompetition(const Competition* competition);
    /// A record stays where it is until the club enters or leaves a competition.
    TeamCompetitionData* CompetitionData(const Competition* competition) { return competitionData.Find(competition); }
    const TeamCompetitionData* CompetitionData(const Competition* competition) const {
        return competitionData.Find(competition);
    }
    TeamCompetitionData* CompetitionData(const Division* division);
    TeamCompetitionData* CompetitionData(CompetitionType competitionType);
    TeamCompetitionData* CompetitionData(const GlobalCalendarEntry& day);
    void ResetCompetitionData();
    void RemoveFromCup(const Competition* competition);
    int TotalSeasonGoals() const;

    // Divisions
    Division* MyDivision(const Competition* competition) const { return myDivisions.Get(competition); }
    Division* GetLeagueDivision(CompetitionType competitionType) const;
    std::string GetDivisionName(const Competition* competition) const;
    std::string GetLeagueDivisionName(CompetitionType competitionType) const;
    bool IsOutsideNationalLeagues() const;
    /// Throws when the club has a division in that competition already.
    void AddDivision(Competition* competition, Division* division);
    void AddDivision(Division* division);
    void RemoveDivision(const Division* division);

    void Serialize(auto& archive) {
        ZubObject::Serialize(archive);
        archive("players", players);
        archive("coach", coach);
        archive("shortName", shortName);
        name.SerializeFields(archive);
        archive("morale", morale);
        archive("targetPlayerSkill", targetPlayerSkill);
        archive("totalSalaries", totalSalaries);
        myDivisions.SerializeAs("myDivisions", archive);
        competitionData.SerializeAs("competitionData", archive);
    }

    ListOfPlayers players;  ///< The squad.

protected:
    explicit TeamBase(bool generateID) : ZubObject(generateID) {}

    std::int64_t totalSalaries = 0;  ///< Of the whole squad, per match day.

private:
    friend class PlayerBase;  // A new salary changes the total.

    Coach* coach = nullptr;
    int morale = TEAM_MORALE_DEFAULT;                                   ///< 0 to 100.
    int targetPlayerSkill = (PLAYER_SKILL_MIN + PLAYER_SKILL_MAX) / 2;  ///< The squad drifts towards it.
    CompetitionMap<Division*> myDivisions;
    CompetitionMap<TeamCompetitionData> competitionData;
    std::string shortName;
    ChangeableName name;
};
