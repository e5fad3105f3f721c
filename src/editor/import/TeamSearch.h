#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "editor/import/LoadTeamsConflicts.h"
#include "editor/import/TeamSimilarity.h"

/// The local clubs as the searches for the incoming clubs' counterparts see them: grouped by country, and each made
/// ready for measuring the first time a search needs it. Searches of several threads may share it.
class LocalTeams {
public:
    LocalTeams(const std::vector<DbTeam>& teams, bool evaluateByVersion);

    const std::vector<DbTeam>& Records() const { return teams; }
    /// A bound on the steps that the search for the club's counterpart can take, whatever it finds and skips.
    double MostWorkToSearch(const DbTeam& incoming) const;
    const std::vector<int>& OfCountry(const std::string& countryCode) const;
    /// Takes the work of making it from the budget when this is the first time.
    const ComparableTeam& Comparable(int teamsIndex, std::int64_t& budget);

    const bool evaluateByVersion;

private:
    struct Slot {
        std::once_flag made;
        std::unique_ptr<ComparableTeam> team;
    };

    /// What measuring against the clubs of a country can cost at most, summed over its clubs.
    struct Size {
        double textBytes = 0;
        double players = 0;
    };

    const std::vector<DbTeam>& teams;
    std::unordered_map<std::string, std::vector<int>> byCountry;
    std::unordered_map<std::string, Size> sizeByCountry;
    std::vector<Slot> prepared;
};

/// The search for one incoming club's counterpart among the local clubs of its country: the first that has its
/// identity, else the most similar. It advances in steps of bounded work and leaves the incoming club's index to the
/// caller.
class TeamSearch {
public:
    TeamSearch(LocalTeams& local, const DbTeam& incoming);

    /// Whether the result is known.
    bool Advance(std::int64_t& budget);
    const TeamsResolution& Result() const { return *result; }
    /// Clubs met without players, incoming or local.
    const std::vector<const DbTeam*>& WithoutPlayers() const { return withoutPlayers; }

private:
    enum class Stage { Identity, SameID, MostSimilar, Done };

    void FindIdentity(std::int64_t& budget);
    void ResolveSameID(std::int64_t& budget);
    void FindMostSimilar(std::int64_t& budget);
    /// The similarity of the club at the candidate, or nothing while it is being measured.
    std::optional<float> Similarity(int teamsIndex, float toBeat, std::int64_t& budget);
    void Finish(TeamsResolution resolution);

    LocalTeams& local;
    const DbTeam& incoming;
    const std::vector<int>& candidates;
    Stage stage = Stage::Identity;
    std::size_t next = 0;  ///< The candidate being looked at.
    int sameID = LoadTeamsConflicts::NO_TEAM;
    int best = LoadTeamsConflicts::NO_TEAM;
    float bestScore = 0;
    std::unique_ptr<ComparableTeam> stranger;
    std::unique_ptr<TeamComparison> comparison;
    std::optional<TeamsResolution> result;
    std::vector<const DbTeam*> withoutPlayers;
};
