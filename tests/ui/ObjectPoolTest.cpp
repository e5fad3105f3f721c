/*
 * Checks the order in which ObjectPool hands out, takes back and makes objects. Every part gets
 * the next serial number when it is made, so a serial shows whether a part was reused or is new,
 * and `made` counts them all.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "ui/layout/ObjectPool.h"

using testing::ElementsAre;

namespace {

struct Part {
    int serial = 0;
    char kind = 'a';
    bool active = true;
};

struct ObjectPoolTest : testing::Test {
    // The maker reads `made` and `kind` at each call, not when the pool is built. The second
    // function records in the part whether it is in use.
    ObjectPool<Part> pool{[this] { return std::make_unique<Part>(Part{++made, kind}); },
                          [](Part& part, bool active) { part.active = active; }};
    int made = 0;
    char kind = 'a';
};

std::vector<int> Serials(const std::vector<Part*>& parts) {
    std::vector<int> serials;
    for (const Part* part : parts) {
        serials.push_back(part->serial);
    }
    return serials;
}

}  // namespace

TEST_F(ObjectPoolTest, MakesWhatIsMissingAndHandsOutTheLongestWaitingFirst) {
    pool.CreateObjectToPool(2);
    const std::vector<Part*> five = pool.GetSomePrefabs(5);
    EXPECT_THAT(Serials(five), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_TRUE(std::ranges::all_of(five, &Part::active));
    EXPECT_EQ(pool.Waiting(), 0);

    // Part 4 goes back before part 1, so it comes out first. The pool keeps returned parts alive,
    // which is why five[3] can still be read.
    pool.ReturnPrefabToPool(*five[3]);
    pool.ReturnPrefabToPool(*five[0]);
    EXPECT_FALSE(five[3]->active);
    EXPECT_EQ(pool.GetPrefab().serial, 4);
    EXPECT_EQ(pool.GetPrefab().serial, 1);
    EXPECT_EQ(pool.GetPrefab().serial, 6);  // None waits, so one is made.
    EXPECT_EQ(made, 6);
}

TEST_F(ObjectPoolTest, ANewTemplateShapesOnlyLaterCopies) {
    pool.CreateObjectToPool(1);
    pool.SetNewPrefab([this] { return std::make_unique<Part>(Part{++made, 'b'}); });
    // One part of kind 'a' already waits and is handed out unchanged; only the second is made from
    // the new template.
    const std::vector<Part*> two = pool.GetSomePrefabs(2);
    EXPECT_EQ(two[0]->kind, 'a');
    EXPECT_EQ(two[1]->kind, 'b');
}

TEST_F(ObjectPoolTest, RefusesToHandOutNone) {
    for (const int number : {0, -1}) {
        EXPECT_THROW(pool.GetSomePrefabs(number), std::invalid_argument) << number;
    }
    EXPECT_EQ(made, 0);
}
