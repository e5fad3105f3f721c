#pragma once

#include <array>
#include <string>

#include "model/GameConstants.h"
#include "model/player/PlayerEnums.h"

/// The position each of a side's eleven spots stands for. Spot 0 is always the keeper's.
struct Formation {
    std::string name;     ///< The shape, such as "4-4-2"; empty while a side has no formation.
    std::string subName;  ///< Key of the variant, such as "CLASSIC".
    std::array<PlayerPosition, PLAYERS_IN_LINE_UP> positions{};

    bool IsEmpty() const { return name.empty(); }
    /// The shape and the translated variant.
    std::string FullName() const;
    bool operator==(const Formation&) const = default;

    void Serialize(auto& archive) {
        archive("name", name);
        archive("subName", subName);
        archive("positions", positions);
    }
};

/// The formations a side can choose from.
class FormationsData {
public:
    static constexpr int NUM_FORMATIONS = 12;
    using Candidates = std::array<const Formation*, NUM_FORMATIONS>;

    static const std::array<Formation, NUM_FORMATIONS> gameFormations;

    /// -1 for a formation that is not in the table.
    static int GetFormationIndex(const Formation& formation);
    static std::string GetFormationName(int formationIndex);
    static Candidates GetNewShuffledFormations();
};
