#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/Instance.h"
#include "platform/Routine.h"

/// Told how far a long job has come, from 0 to 100.
using ProgressAction = std::function<void(float percent)>;

/// The import matcher. It sets each of the store's incoming clubs against the local clubs of its country, first by ID
/// and then by likeness, and notes what taking it in would mean. It never changes the local clubs.
class LoadTeamsConflicts : public Instance<LoadTeamsConflicts> {
public:
    /// Clubs are compared for this long in each frame, as many pairs as fit.
    static constexpr std::chrono::milliseconds WORK_PER_FRAME{8};
    /// A file that takes longer than this to compare is given up, leaving no resolutions. The clubs of a new version
    /// of the game are always compared to the end.
    static constexpr std::chrono::milliseconds MOST_WORK{2500};
    static constexpr int NO_TEAM = -1;

    // What stands in place of a score when a club's ID or version decided.
    static constexpr float UPDATED_TEAM_CASE = 1;
    static constexpr float SAME_TEAM_CASE = -1;
    static constexpr float DOWNGRADE_TEAM_CASE = -2;
    static constexpr float EDITED_TEAM_CASE = -3;

    struct TeamsResolution {
        enum class Status { Same, New, Downgrade, Updated, Conflict };

        Status status = Status::New;
        int teamsUpdateIndex = NO_TEAM;   ///< The incoming club.
        int teamsIndex = NO_TEAM;         ///< The local club it was matched to.
        float similarity = 0;             ///< Their score, or one of the cases above.
        bool isVerifiedToChange = false;  ///< The player's tick in the review.
    };

    LoadTeamsConflicts() = default;

    /// Sorts the incoming clubs by name and matches them. In an application update, those that the local database
    /// already has are dropped and get no resolution.
    Routine SolveConflicts(ProgressAction showProgress);

    std::vector<TeamsResolution> teamsResolution;  ///< In the order of the incoming clubs.
    std::vector<std::string> sameTeamIDs;          ///< Of the local clubs that an incoming one equals.
    bool gaveUp = false;                           ///< The last run took too long and has no results.
};

using TeamsResolution = LoadTeamsConflicts::TeamsResolution;
