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

/// The local clubs as the searches for the incoming clubs' counterparts see them: grouped by country, and each made
/// ready for measuring when a search needs it. A club that more than one search may meet is made ready once and kept;
/// where its country has a single search, the search makes it for the one measure and lets it go. Searches of several
/// threads may share it.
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
    /// Before the measuring starts: one more search will measure the clubs of the country, or only the one with the
    /// incoming club's identity.
    void CountSearch(const std::string& countryCode, int identityClub);
    /// Takes the work of making it from the budget when it is made. A club that is not kept is made in `own`.
    const ComparableTeam& Comparable(int teamsIndex, std::optional<ComparableTeam>& own, std::int64_t& budget);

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
    std::unordered_map<std::string, int> searchesByCountry;
    std::vector<int> identitySearches;  ///< Of each club.
    std::vector<Slot> prepared;
    std::size_t indexed = 0;
};

/// The search for one incoming club's counterpart among the local clubs of its country: the first that has its
/// identity, else the most similar. It advances in steps of bounded work and leaves the incoming club's index to the
/// caller. The identity is looked for first; then the likeness may be measured in several parts, each a range of the
/// candidates, side by side on several threads, and their results are joined into exactly what one pass over all
/// candidates in their order finds.
class TeamSearch {
public:
    TeamSearch(LocalTeams& local, const DbTeam& incoming);
    TeamSearch(const TeamSearch&) = delete;
    TeamSearch& operator=(const TeamSearch&) = delete;

    /// Whether it is known which local club, if any, has the incoming club's identity.
    bool FindIdentity(std::int64_t& budget);
    /// Once the identity is known: the rest of the search goes in at most so many parts. With an identity, or with
    /// few candidates, there is one. Every search is divided before any advances.
    void Divide(std::size_t most, std::size_t leastCandidatesAPart);
    std::size_t Parts() const { return parts.size(); }
    /// Whether the part is finished. Each part is advanced by one thread at a time.
    bool Advance(std::size_t part, std::int64_t& budget);

    /// How far the parts have come, in candidates looked at and parts finished, against all there are to do.
    std::size_t WorkDone() const;
    std::size_t Work() const;
    /// Once every part is finished.
    TeamsResolution Result() const;
    /// Clubs met without players, incoming or local.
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
        std::optional<TeamsResolution> resolution;
        std::optional<ComparableTeam> own;  ///< The local club being measured, when it is not kept.
        std::unique_ptr<TeamComparison> comparison;
        std::vector<const DbTeam*> withoutPlayers;
        std::atomic<std::size_t> done{0};  ///< Candidates looked at, and 1 more once it is finished.
    };

    void ResolveSameID(Part& part, std::int64_t& budget);
    void FindMostSimilar(Part& part, std::int64_t& budget);
    /// The similarity of the club at the candidate, or nothing while it is being measured.
    std::optional<float> Similarity(Part& part, int teamsIndex, float toBeat, std::int64_t& budget);
    const ComparableTeam& Stranger(std::int64_t& budget);
    void Finish(Part& part);

    LocalTeams& local;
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
};
