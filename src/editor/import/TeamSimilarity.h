#pragma once

#include <vector>

#include "editor/import/TextSimilarity.h"
#include "model/database/DbTeam.h"

/// From this score on, two clubs may be the same one and the player is asked.
inline constexpr float SIMILARITY_SEARCH = 0.7F;
/// From this score on, one club counts as a newer version of the other.
inline constexpr float POSSIBLE_UPDATE = 0.85F;

/// A club record made ready to be measured against many others. The record must outlive it.
struct ComparableTeam {
    explicit ComparableTeam(const DbTeam& record);

    const DbTeam& record;
    ComparableText longName;
    ComparableText shortName;
    ComparableText coach;
    Picture logo;
    Picture shirt;  ///< None for the standard one.
    std::vector<ComparableText> playerNames;
};

/// How alike two clubs are by their colours, place, level, names, pictures and squads: from 0 to exactly 1 for clubs
/// that agree in all of these. The count stops as soon as SIMILARITY_SEARCH is out of reach.
float GetTeamsSimilarityPercentage(const ComparableTeam& newTeam, const ComparableTeam& oldTeam);
