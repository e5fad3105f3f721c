#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/GameConstants.h"
#include "model/coach/CoachEventNews.h"
#include "model/competition/CompetitionTypes.h"
#include "model/competition/GlobalCalendar.h"
#include "model/market/PlayerTransferEvent.h"
#include "model/object/ZubLimitedList.h"

/// Where the season stands today.
struct GameDay {
    bool strikersUpdated = false;  ///< The lists of top scorers include today's goals.
    int currentCalendarDay = 0;    ///< Position in the season calendar; its length once the season is over.

    void Reset() { strikersUpdated = false; }

    void Serialize(auto& archive) {
        archive("strikersUpdated", strikersUpdated);
        archive("currentCalendarDay", currentCalendarDay);
    }
};

/// The state of a career that belongs to no club or competition: the date, the season calendar, the choices made at
/// its start and the latest news. A save file holds it item by item, ahead of the world.
class GameProperties {
public:
    /// Makes ready for a new career, which starts in the current year.
    void Reset();
    /// Moves the competition to the end of the favourites.
    void AddFavoriteCompetition(const Competition* competition);

    /// Turns the two histories into the texts they are saved as.
    void BeforeSave();
    /// Turns those texts back into histories; needs the loaded world to be `World::instance`.
    void AfterLoad();

    GameDay gameDay;
    int currentSeasonNumber = 1;  ///< The season's year.
    GlobalCalendar globalCalendar;
    std::array<int, NUM_COMPETITION_TYPES> divConfigIndex{};  ///< By type: index into `divisionConfigurations`.
    std::int64_t lastUsedID = 0;                              ///< `ZubObject::lastUsedID` as of the last save.
    std::string gameId;                                       ///< Names the career to the ranking server.
    bool isSocialGame = false;
    ZubLimitedList<PlayerTransferEvent> playerTransferEventList{TRANSFERED_PLAYERS_LENGTH_MAX};
    ZubLimitedList<CoachEventNews> coachEventNews{COACH_EVENT_NEWS_PENDING_MAX};  ///< Not shown yet.
    std::vector<std::int64_t> favoriteCompetitions;  ///< Ids of those watched on match days, most recent last.
    bool playRegionalLeagues = true;
    bool playInternationalLeagues = true;
    bool playSuperLeague = false;

    // Filled only while saving and loading.
    std::vector<std::string> strPlayerTransferEventList;
    std::vector<std::string> strCoachEventNews;
    int playerTransferEventListMaxLength = TRANSFERED_PLAYERS_LENGTH_MAX;
    int coachEventNewsMaxLength = COACH_EVENT_NEWS_PENDING_MAX;
    std::vector<std::string> lastCompetitionIdsViewed;  ///< Only one old save version has it.
};
