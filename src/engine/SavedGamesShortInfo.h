#pragma once

#include <string>
#include <vector>

#include "platform/DateTime.h"

/// The summary at the head of every save file, which lets the saved-games screen list a career without loading it.
namespace SavedGamesShortInfo {

struct CoachData {
    std::string coachName;
    std::string team;  ///< Short name of his club; empty without one.

    void Serialize(auto& archive) {
        archive("coachName", coachName);
        archive("team", team);
    }
};

/// Local time of the save.
struct Date {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    DateTime GetAsDateTime() const;
    auto operator<=>(const Date&) const = default;

    void Serialize(auto& archive) {
        archive("year", year);
        archive("month", month);
        archive("day", day);
        archive("hour", hour);
        archive("minute", minute);
        archive("second", second);
    }
};

struct SavedGame {
    std::vector<CoachData> coachesData;  ///< The human coaches.
    Date date;
    std::string savedGameFileName;  ///< Empty in the file; filled by whoever lists it.

    void Serialize(auto& archive) {
        archive("coachesData", coachesData);
        archive("date", date);
        archive("savedGameFileName", savedGameFileName);
    }
};

}  // namespace SavedGamesShortInfo
