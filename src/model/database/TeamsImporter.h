#pragma once

#include <string>

#include "platform/Instance.h"
#include "platform/Routine.h"

/// What the teams database store needs of the editor in order to take in clubs: the matcher and two screens.
class TeamsImporter : public Instance<TeamsImporter> {
public:
    virtual ~TeamsImporter() = default;

    /// Sets the store's incoming clubs against its local ones. The result is whether there is anything to review.
    virtual RoutineOf<bool> MatchIncomingTeams() = 0;
    /// The player stopped the last matching, or it was turned away as too much work or failed, and the player was
    /// told so: nothing is to be taken in, and nothing has changed.
    virtual bool WasStopped() const = 0;
    /// Shows who made the incoming file and what it covers, and offers the review.
    virtual void ShowFileInformation(const std::string& countryCodes) = 0;
    virtual void ShowReview() = 0;
    /// From the start of the matching until the last screen has closed, the incoming clubs must be left alone.
    virtual bool IsUnderWay() const = 0;
};
