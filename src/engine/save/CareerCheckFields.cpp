/*
 * Tests the saved fields of a career one by one and throws Unsound at the first bad number, gap in
 * a list or id out of order. FieldChecker poses as an archive, so the Serialize functions of the
 * objects hand it their own fields and no second list of fields is needed. It descends through
 * objects, owners, optionals and sequences until it meets numbers. Links are not followed, so it
 * can run before they are rebuilt.
 */
#include <cmath>

#include <fmt/core.h>

#include "engine/save/CareerCheck.h"
#include "model/world/WorldObjects.h"
#include "platform/nrbf/Shapes.h"

namespace CareerCheck {
namespace {

// Far beyond what a career reaches, and far enough below the limits of their types for the sums the rules make.
constexpr int COUNT_MAX = 1'000'000;
constexpr std::int64_t AMOUNT_MAX = 1'000 * BANK_AMOUNT_MAX;

/// An archive that looks at every field a save file holds.
class FieldChecker {
public:
    static constexpr bool IsReading() { return false; }

    template <class T>
    void operator()(std::string_view name, const T& field) {
        // The type must match exactly. A field that fits none of the branches, such as a bool, is
        // passed over.
        if constexpr (std::is_same_v<T, int>) {
            RequireOf(name, field >= -COUNT_MAX && field <= COUNT_MAX);
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            RequireOf(name, field >= -AMOUNT_MAX && field <= AMOUNT_MAX);
        } else if constexpr (std::is_floating_point_v<T>) {
            // A NaN fails this comparison, so it is refused along with the infinities.
            RequireOf(name, std::abs(field) <= static_cast<T>(AMOUNT_MAX));
        } else if constexpr (Nrbf::Class<T>) {
            // Serialize is not const, since the same function also fills objects on a load; this
            // archive takes its fields as const and changes none.
            const_cast<T&>(field).Serialize(*this);
        } else if constexpr (Nrbf::Owner<T> || Nrbf::Optional<T>) {
            // A single owner or optional may be empty, unlike an item of a list.
            if (field) {
                (*this)(name, *field);
            }
        } else if constexpr (Nrbf::Sequence<T>) {
            for (const auto& item : field) {
                if constexpr (Nrbf::Link<Nrbf::ElementOf<T>> || Nrbf::Owner<Nrbf::ElementOf<T>>) {
                    Require(item != nullptr, "a list has a gap");
                }
                (*this)(name, item);
            }
        }
    }

private:
    static void RequireOf(std::string_view name, bool inRange) {
        if (!inRange) {
            throw Unsound(fmt::format("{} is out of range", name));
        }
    }
};

/// Look-ups by id are binary searches, and new objects continue the numbering.
void CheckIds(const auto& list, std::int64_t lastUsedID) {
    std::int64_t previous = 0;
    for (const auto& object : list.Owned()) {
        // Starting from 0 makes 1 the lowest id. With a last used id of 9, the ids 1, 4, 9 pass,
        // while 1, 4, 4 and 1, 4, 10 fail.
        Require(object->ID() > previous && object->ID() <= lastUsedID, "ids are out of order");
        previous = object->ID();
    }
}

}  // namespace

void CheckFields(const World& world) {
    const GameProperties& properties = world.properties;
    FieldChecker check;
    check("gameDay", properties.gameDay);
    check("currentSeasonNumber", properties.currentSeasonNumber);
    check("globalCalendar", properties.globalCalendar);
    check("lastUsedID", properties.lastUsedID);
    std::apply([&check](const auto&... lists) { (check("world", lists), ...); }, World::SavedLists(world));

    CheckIds(world.allTeams, properties.lastUsedID);
    CheckIds(world.allPlayers, properties.lastUsedID);
    CheckIds(world.allCoaches, properties.lastUsedID);
    CheckIds(world.allCompetitions, properties.lastUsedID);
}

}  // namespace CareerCheck
