#pragma once

#include <cstdint>

class Competition;

/// A rule that sends the best clubs of a league into another competition next season.
struct CompetitionQualification {
    int numTeamsMax = 0;
    int numTeamsMin = 0;
    float divisionRangeMax = 0;             ///< Share of the top division that qualifies, within those two limits.
    Competition* forCompetition = nullptr;  ///< Found again by its id after a load.
    std::int64_t forCompetitionID = 0;
    Competition* exceptInCompetition = nullptr;  ///< Clubs already in this one are passed over; may be null.
    std::int64_t exceptInCompetitionID = 0;

    void Serialize(auto& archive) {
        archive("numTeamsMax", numTeamsMax);
        archive("numTeamsMin", numTeamsMin);
        archive("divisionRangeMax", divisionRangeMax);
        archive("forCompetitionID", forCompetitionID);
        archive("exceptInCompetitionID", exceptInCompetitionID);
    }
};
