#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/GameConstants.h"
#include "model/player/PlayerEnums.h"

/// What a coach is looking for on the transfer market. It is saved with him, so the search opens as he left it.
struct PlayerSearchOptions {
    enum class SortField { Name, Skill, Price, Star, Position, Nationality, Team, Behaviour };
    enum class SortOrder { Ascending, Descending };

    struct PlayerSearchSortCriteria {
        SortField sortField = SortField::Price;
        SortOrder sortOrder = SortOrder::Ascending;

        void Serialize(auto& archive) {
            archive("sortField", sortField);
            archive("sortOrder", sortOrder);
        }
    };

    /// Both ends belong to the interval.
    struct PriceInterval {
        std::int64_t low;
        std::int64_t high;
    };
    static constexpr std::int64_t NO_BOUND = -1;
    static constexpr std::array<PriceInterval, 6> priceIntervals{{
        {NO_BOUND, NO_BOUND},
        {NO_BOUND, 100'000},
        {100'000, 500'000},
        {500'000, 1'000'000},
        {1'000'000, 3'000'000},
        {3'000'000, NO_BOUND},
    }};

    std::string playerName;   ///< Any part of the name, in any letter case.
    bool starPlayer = false;  ///< Stars only.
    bool filterByPosition = false;
    PlayerPosition playerPosition = PlayerPosition::Keeper;
    bool filterByBehaviour = false;
    PlayerBehaviour playerBehaviour = PlayerBehaviour::FairPlay;
    int priceIntervalIndex = 0;
    int minSkill = PLAYER_SKILL_MIN;
    int maxSkill = PLAYER_SKILL_MAX;
    bool filterByNationality = false;  ///< Only players from the country of the coach's club.
    PlayerSearchSortCriteria sortCriteria;

    void Serialize(auto& archive) {
        archive("playerName", playerName);
        archive("starPlayer", starPlayer);
        archive("filterByPosition", filterByPosition);
        archive("playerPosition", playerPosition);
        archive("filterByBehaviour", filterByBehaviour);
        archive("playerBehaviour", playerBehaviour);
        archive("priceIntervalIndex", priceIntervalIndex);
        archive("minSkill", minSkill);
        archive("maxSkill", maxSkill);
        archive("filterByNationality", filterByNationality);
        archive("sortCriteria", sortCriteria);
    }
};
