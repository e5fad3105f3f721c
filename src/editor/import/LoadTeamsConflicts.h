#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Instance.h"
#include "platform/Routine.h"

/// Told how far a long job has come, from 0 to 100.
using ProgressAction = std::function<void(float percent)>;

/// The import matcher. It sets each of the store's incoming clubs against the local clubs of its country, first by ID
/// and then by likeness, and notes what taking it in would mean. It never changes the local clubs. The clubs are
/// compared on threads beside the frames, which read the two lists and nothing else; neither list may change until
/// the run has ended.
class LoadTeamsConflicts : public Instance<LoadTeamsConflicts> {
public:
    static constexpr int NO_TEAM = -1;
    /// Where no core is spare, the frame's own thread compares this much a frame (steps of 64 table cells).
    static constexpr std::int64_t STEPS_PER_FRAME = 2'000'000;
    /// A file that could take more steps than this to compare, some hundred times what a thousand clubs made in the
    /// editor take against a thousand others of their country, is turned away before the comparing starts.
    static constexpr double MOST_WORK_STEPS = 1e12;
    /// With fewer groups of searches (below) than this for each thread, each group goes through its local clubs in
    /// parts, so that no thread waits for the others at the end; but no part takes fewer local clubs than the least.
    static constexpr std::size_t TASKS_A_THREAD = 4;
    static constexpr std::size_t LEAST_CANDIDATES_A_PART = 64;
    /// The searches of one country without an identity go in groups of at most so many. A group goes through the
    /// local clubs of the country once, makes each ready for measuring, measures it against every search of the group
    /// that still needs it and lets it go: the making is shared by the group, and the comparing holds a club a task
    /// however large the database. Smaller groups would give the threads more tasks and make the clubs more often.
    static constexpr std::size_t SEARCHES_A_GROUP = 32;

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

    LoadTeamsConflicts();

    /// Sorts the incoming clubs by name and matches them. In an application update, those that the local database
    /// already has are dropped and get no resolution. A run that is stopped leaves the incoming clubs as they were.
    Routine SolveConflicts(ProgressAction showProgress);
    /// Ends the run at its next frame, with no resolutions.
    void Stop() { isStopping = true; }
    /// The last run was stopped before it ended, or turned away as too much work with a message that says so.
    bool WasStopped() const { return wasStopped; }

    /// One step of a pass over the resolutions that takes the ticked ones: hands the one at `done` to `take` when it
    /// is ticked and moves past it. False once all are done.
    bool TakeNextTicked(std::size_t& done, const std::function<void(const TeamsResolution&)>& take) const {
        if (done >= teamsResolution.size()) {
            return false;
        }
        if (const TeamsResolution& resolution = teamsResolution[done++]; resolution.isVerifiedToChange) {
            take(resolution);
        }
        return true;
    }

    std::vector<TeamsResolution> teamsResolution;  ///< In the order of the incoming clubs.
    std::vector<std::string> sameTeamIDs;          ///< Of the local clubs that an incoming one equals.
    int threads;                                   ///< That compare beside the frames; with none, the frames do.
    std::int64_t stepsPerFrame = STEPS_PER_FRAME;  ///< Without threads.
    std::int64_t stepsWorkedInFrames = 0;          ///< Without threads, in the last run.
    double mostWorkSteps = MOST_WORK_STEPS;
    std::size_t searchesAGroup = SEARCHES_A_GROUP;

private:
    /// Works the tasks through, a frame at a time, until they are all finished (true) or the run is stopped. After
    /// each frame in between, `afterFrame` is called.
    RoutineOf<bool> WorkThrough(std::size_t tasks, std::function<bool(std::size_t task, std::int64_t& budget)> advance,
                                std::function<void()> afterFrame);

    bool isStopping = false;
    bool wasStopped = false;
};

using TeamsResolution = LoadTeamsConflicts::TeamsResolution;
