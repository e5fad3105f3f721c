/*
 * Holds the table of formations and finds them by name, by index or in random order. Name and
 * variant together identify a row, since several rows share a shape. An index is simply the place
 * in the table, so moving rows changes what a kept index means. The shuffled list points into the
 * table, which lives as long as the program, and copies no formation.
 */
#include "model/match/Formation.h"

#include <algorithm>

#include "services/LanguageController.h"
#include "services/util/Random.h"

namespace {

// Short names that keep each row of the table on one line. CB is the Stopper and DM the Sweeper of
// the enum.
constexpr auto GK = PlayerPosition::Keeper;
constexpr auto LB = PlayerPosition::LeftBack;
constexpr auto CB = PlayerPosition::Stopper;
constexpr auto RB = PlayerPosition::RightBack;
constexpr auto DM = PlayerPosition::Sweeper;
constexpr auto LM = PlayerPosition::LeftMidfield;
constexpr auto CM = PlayerPosition::Midfield;
constexpr auto RM = PlayerPosition::RightMidfield;
constexpr auto LW = PlayerPosition::LeftWing;
constexpr auto RW = PlayerPosition::RightWing;
constexpr auto ST = PlayerPosition::Striker;

}  // namespace

// The number of rows must match NUM_FORMATIONS: one too many does not compile, while a missing one
// leaves an empty formation at the end.
const std::array<Formation, FormationsData::NUM_FORMATIONS> FormationsData::gameFormations{{
    {"3-3-4", "OFFENSIVE", {GK, CB, CB, CB, RM, CM, LM, RW, ST, ST, LW}},
    {"3-4-3", "OFFENSIVE", {GK, CB, CB, CB, DM, RM, CM, LM, RW, ST, LW}},
    {"3-5-2", "DEFENSIVE", {GK, RB, CB, LB, DM, RM, CM, CM, LM, ST, ST}},
    {"4-3-3", "DEFENSIVE", {GK, RB, CB, CB, LB, DM, CM, CM, RW, ST, LW}},
    {"4-3-3", "OFFENSIVE", {GK, RB, CB, CB, LB, RM, CM, LM, RW, ST, LW}},
    {"4-4-2", "CLASSIC", {GK, RB, CB, CB, LB, DM, RM, CM, LM, RW, LW}},
    {"4-4-2", "DIAMOND", {GK, RB, CB, CB, LB, DM, RM, CM, LM, ST, ST}},
    {"4-4-2", "OFFENSIVE", {GK, RB, CB, CB, LB, DM, DM, RM, LM, ST, ST}},
    {"4-2-4", "OFFENSIVE", {GK, RB, CB, CB, LB, CM, CM, RW, LW, ST, ST}},
    {"5-3-2", "DEFENSIVE", {GK, RB, CB, CB, CB, LB, RM, CM, LM, RW, LW}},
    {"5-4-1", "DEFENSIVE", {GK, RB, CB, CB, LB, CB, DM, RM, CM, LM, ST}},
    {"6-4-0", "DEFENSIVE", {GK, RB, CB, CB, CB, CB, LB, DM, RM, CM, LM}},
}};

// The test for an empty formation keeps a key without a variant from being looked up.
std::string Formation::FullName() const {
    return IsEmpty() ? std::string() : name + " " + Translate("FORMATION_SUBNAME_" + subName);
}

int FormationsData::GetFormationIndex(const Formation& formation) {
    // The positions are not compared, unlike in operator==, so a formation with changed spots is
    // still found by its two names.
    const auto found = std::ranges::find_if(gameFormations, [&](const Formation& known) {
        return known.name == formation.name && known.subName == formation.subName;
    });
    return found != gameFormations.end() ? static_cast<int>(found - gameFormations.begin()) : -1;
}

std::string FormationsData::GetFormationName(int formationIndex) {
    // An index outside the table throws std::out_of_range, and so does the -1 that
    // GetFormationIndex gives for an unknown formation.
    return gameFormations.at(formationIndex).FullName();
}

FormationsData::Candidates FormationsData::GetNewShuffledFormations() {
    Candidates shuffled;
    std::ranges::transform(gameFormations, shuffled.begin(), [](const Formation& formation) { return &formation; });
    // Each round swaps a random one of the first k entries into place k - 1, which is then final.
    // The random index must lie between 0 and k - 1. The loop ends at 2 because a single remaining
    // entry has nothing to swap with.
    for (int k = NUM_FORMATIONS; k >= 2; --k) {
        std::swap(shuffled[Util::GetRandomInt(k)], shuffled[k - 1]);
    }
    return shuffled;
}
