#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "editor/import/LoadTeamsConflicts.h"
#include "editor/import/TeamSimilarity.h"

/// The local clubs as the searches for the incoming clubs' counterparts see them: grouped by country. Nothing of them
/// is made ready for measuring here: a pass over the clubs of a country makes each when it comes to it and lets it go
/// once every search of the pass has measured it, so that what the comparing holds does not grow with the local clubs.
class LocalTeams {
public:
    /// Not yet grouped: Index does that.
    LocalTeams(const std::vector<DbTeam>& teams, bool evaluateByVersion);

    /// Groups the clubs up to about `budget` bytes of their texts; true once all are grouped. Nothing else may be
    /// asked before.
    bool Index(std::int64_t budget);

    const std::vector<DbTeam>& Records() const { return teams; }
    /// A bound on the steps that the search for the club's counterpart can take, whatever it finds and skips.
    double MostWorkToSearch(const DbTeam& incoming) const;
    const std::vector<int>& OfCountry(const std::string& countryCode) const;

    const bool evaluateByVersion;

private:
    /// What measuring against the clubs of a country can cost at most, summed over its clubs.
    struct Size {
        double textBytes = 0;
        double players = 0;
    };

    const std::vector<DbTeam>& teams;
    std::unordered_map<std::string, std::vector<int>> byCountry;
    std::unordered_map<std::string, Size> sizeByCountry;
    std::size_t indexed = 0;
};

/// The search for one incoming club's counterpart among the local clubs of its country: the first that has its
/// identity, else the most similar. It advances in steps of bounded work and leaves the incoming club's index to the
/// caller. The identity is looked for first; then the likeness is measured in one or more parts, each a range of the
/// candidates, which SearchTasks advance side by side on several threads, and their results are joined into exactly
/// what one pass over all candidates in their order finds.
class TeamSearch {
public:
    TeamSearch(const LocalTeams& local, const DbTeam& incoming);
    TeamSearch(const TeamSearch&) = delete;
    TeamSearch& operator=(const TeamSearch&) = delete;

    /// Whether it is known which local club, if any, has the incoming club's identity.
    bool FindIdentity(std::int64_t& budget);
    bool HasIdentity() const { return sameID != LoadTeamsConflicts::NO_TEAM; }
    /// The local clubs of the incoming club's country; the searches of one country share the list.
    const std::vector<int>& Candidates() const { return candidates; }
    /// Once the identity is known: the rest of the search goes in at most so many parts, and in fewer where a part
    /// would have fewer candidates than the least; searches of one country are divided alike. With an identity there
    /// is one. Every search is divided before any advances.
    void Divide(std::size_t most, std::size_t leastCandidatesAPart);
    std::size_t Parts() const { return parts.size(); }
    /// The candidates that the part measures, from the first to past the last.
    std::pair<std::size_t, std::size_t> Range(std::size_t part) const { return {parts[part].begin, parts[part].end}; }

    /// With an identity: measures the club that has it, and says whether that is done.
    bool MeasureIdentity(std::int64_t& budget);
    /// Without one: whether the part, which has come to the candidate at `position`, still needs that candidate. A
    /// part that can need none of its candidates from there on is finished.
    bool Needs(std::size_t part, std::size_t position);
    /// Measures the candidate that the part has come to, made ready as `candidate`, and says whether that measure is
    /// done; the part has then moved past it. Local clubs met without players are added to `withoutPlayers`, each
    /// once for a run of measures of it.
    bool Measure(std::size_t part, const ComparableTeam& candidate, std::int64_t& budget,
                 std::vector<const DbTeam*>& withoutPlayers);
    /// Once the part's range has been gone through.
    void EndPart(std::size_t part);

    /// How far the parts have come, in candidates looked at and parts finished, against all there are to do.
    std::size_t WorkDone() const;
    std::size_t Work() const;
    /// Once every part is finished.
    TeamsResolution Result() const;
    /// Clubs met without players by the measure of the identity or by the incoming club's own measures.
    std::vector<const DbTeam*> WithoutPlayers() const;

private:
    /// A range of the candidates and what was found in it, or, with an identity, the measure of that club.
    struct Part {
        std::size_t begin = 0;
        std::size_t end = 0;
        std::size_t next = 0;  ///< The candidate being looked at.
        int best = LoadTeamsConflicts::NO_TEAM;
        float bestScore = 0;
        bool isSame = false;  ///< The best scored 1: the club itself.
        bool isFinished = false;
        std::unique_ptr<TeamComparison> comparison;
        std::atomic<std::size_t> done{0};  ///< Candidates looked at, and 1 more once it is finished.
    };

    const ComparableTeam& Stranger(std::int64_t& budget);
    void Note(const DbTeam* withoutPlayers, std::vector<const DbTeam*>& local);
    void Finish(Part& part);

    const LocalTeams& local;
    const DbTeam& incoming;
    const std::vector<int>& candidates;
    std::size_t next = 0;  ///< Of the identity stage.
    int sameID = LoadTeamsConflicts::NO_TEAM;
    std::vector<Part> parts;  ///< Made all at once, and never moved.
    /// The incoming club made ready, shared by the parts and let go when the last of them is finished.
    std::once_flag strangerMade;
    std::unique_ptr<ComparableTeam> stranger;
    std::atomic<std::size_t> partsLeft{0};
    /// The best score that any part has found so far; what cannot reach it cannot be the result.
    std::atomic<float> bestKnown{0};
    /// The first candidate found to score 1; the candidates after it cannot be the result.
    std::atomic<std::size_t> firstSame{SIZE_MAX};
    /// Of the identity's measure: the club that has it, made ready for it alone, and what it met without players.
    std::optional<ComparableTeam> identityClub;
    std::optional<TeamsResolution> identityResolution;
    std::vector<const DbTeam*> withoutPlayers;
    std::atomic<bool> isIncomingWithoutPlayers{false};
};

/// A share of the likeness stage, advanced by one thread at a time: the measure of one search's identity, or one part
/// of each search of a group of one country, divided alike, so that they share its range of local clubs. Each of
/// those clubs is made ready once, measured against every search of the group that still needs it, and let go, so
/// that a task holds a single local club however many it goes through.
class SearchTask {
public:
    /// With an identity, `searches` holds that search alone.
    SearchTask(const LocalTeams& local, std::vector<TeamSearch*> searches, std::size_t part);

    /// Whether the task is finished.
    bool Advance(std::int64_t& budget);
    /// Local clubs met without players, each once.
    const std::vector<const DbTeam*>& WithoutPlayers() const { return withoutPlayers; }

private:
    const LocalTeams& local;
    const std::vector<TeamSearch*> searches;
    const std::size_t part;
    std::size_t next;  ///< The candidate being measured.
    std::size_t end;
    std::size_t search = 0;  ///< Of the group, the one measuring the candidate.
    std::optional<ComparableTeam> candidate;
    std::vector<const DbTeam*> withoutPlayers;
};
