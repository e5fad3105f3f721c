// The work of an import and of the duplicate cleaner that grows with the clubs goes a bounded step at a time, and
// comes out exactly as the whole of it done at once.

#include <numeric>
#include <random>
#include <set>

#include <gmock/gmock.h>

#include "editor/import/BackgroundWork.h"
#include "editor/import/ClubIndex.h"
#include "editor/import/DuplicateTeamsCleaner.h"
#include "editor/import/NameOrder.h"
#include "model/database/LoadAndSavingTeams.h"
#include "platform/Text.h"
#include "support/SmallWorld.h"
#include "support/TestServices.h"

using DuplicateTeamsCleaner::DuplicatePair;

namespace {

struct SlicedImport : testing::Test {
    /// Steps until done with so small a budget that each does the least it can; counts the steps.
    static int StepsOf(const std::function<bool(std::int64_t)>& step) {
        int steps = 1;
        while (step(1)) {
            ++steps;
        }
        return steps;
    }

    /// Clubs of few names, countries and regions, some with former IDs, GUIDs or logos, in a mixed order.
    static std::vector<DbTeam> Namesakes(int count) {
        // The fixed seed and plain remainders, rather than a library distribution, give the same
        // names, versions and countries on every run and platform, so the counts the tests ask for
        // do not vary.
        std::mt19937 random(11);
        const auto pick = [&random](const auto& options) { return options[random() % std::size(options)]; };
        const std::array names{"Alpha", " ALPHA ", "Beta", "Água"};
        const std::array regions{"", "", "N", "S"};
        std::vector<DbTeam> clubs;
        for (int i = 0; i < count; ++i) {
            DbTeam club{.shortName = pick(names),
                        .teamVersion = std::to_string(random() % 3),
                        .longName = "Club",
                        .teamID = random() % 4 == 0 ? Random::NewGuid() : "id" + std::to_string(i),
                        .countryCode = pick(std::array{"ENG", "BRA"}),
                        .regionCode = pick(regions)};
            // The test of i comes first since the remainder below would divide by zero for the
            // first club. A former ID is thus one of an earlier club.
            if (i > 0 && random() % 5 == 0) {
                club.previousTeamIDs = {clubs[random() % i].teamID};
            }
            if (random() % 3 == 0) {
                // A logo of one byte tells whose it was after a merge. It wraps at 256, so club
                // 258 would carry byte 2, as club 2 would.
                club.savedLogoBytes = {static_cast<std::uint8_t>(i)};
            }
            clubs.push_back(club);
        }
        return clubs;
    }

    // Declared before the store, which takes its data folder from these services: members are
    // built in this order and taken down in the reverse.
    TestServices services;
    LoadAndSavingTeams store{services.application.folders.data, SmallWorld({"ENG", "BRA"}, 2)};
};

TEST_F(SlicedImport, NamesAreOrderedAsAStableSortOrdersThemWhateverTheSteps) {
    // Equal names, whose order must stay; marks that canonical ordering puts the other way round; Hangul; accents.
    const std::vector<std::string> names{
        "Zed", "Émile", "alpha", "Alpha", "a\u0301\u0316b", "a\u0316\u0301",      "\uD55C\uAD6D", "Émile", "emile",
        "",    "alpha", "B",     "b",     "\uAC00",         std::string(256, 'x')};
    std::vector<DbTeam> clubs;
    // Seven rounds of the fifteen names make 105 clubs, with each name at least seven times, so
    // that keeping equal names in their first order is put to the test.
    for (int round = 0; round < 7; ++round) {
        for (const std::string& name : names) {
            clubs.push_back({.shortName = name, .teamID = std::to_string(clubs.size())});
        }
    }
    std::vector<std::size_t> expected(clubs.size());
    std::iota(expected.begin(), expected.end(), 0);
    std::ranges::stable_sort(expected, [&clubs](std::size_t a, std::size_t b) {
        return Text::Precedes(clubs[a].shortName, clubs[b].shortName);
    });

    for (const std::int64_t budget : {std::int64_t{1}, std::int64_t{300}, BYTES_A_STEP}) {
        NameOrder order(clubs);
        // The last call, which returns false, is counted too. With 105 clubs the smallest budget
        // has to take at least 210 steps, a key and a merge for each.
        int steps = 1;
        while (order.Step(budget)) {
            ++steps;
        }
        EXPECT_EQ(order.Take(), expected) << budget;
        // The smallest step makes one key or merges one club.
        EXPECT_GE(steps, budget == 1 ? std::ssize(clubs) * 2 : 1) << budget;
    }
    const std::vector<DbTeam> empty;
    NameOrder none(empty);
    EXPECT_FALSE(none.Step(1));
}

TEST_F(SlicedImport, APassOverTheClubsTakesThemInOrderAndNoMoreAStepThanItsBudget) {
    std::vector<DbTeam> clubs = Namesakes(50);
    for (std::size_t i = 0; i < clubs.size(); ++i) {
        clubs[i].players.resize(i % 7 * 3);
    }
    // Squads run from 0 to 18 players in threes, so the clubs cost unequally: 256 for an empty
    // squad and 544 for the largest, which club 6 is the first to have.
    const auto cost = [&clubs](std::size_t i) { return 256 + 16 * std::ssize(clubs[i].players); };
    const std::int64_t dearest = cost(6);
    for (const std::int64_t budget : {std::int64_t{1}, std::int64_t{700}, std::int64_t{5000}}) {
        std::vector<std::size_t> seen;
        std::int64_t spent = 0;
        EachInSteps pass(clubs.size(), [&](std::size_t i) {
            seen.push_back(i);
            spent += cost(i);
            return cost(i);
        });
        int steps = 0;
        for (bool more = true; more; ++steps) {
            const std::size_t before = seen.size();
            spent = 0;
            more = pass.Step(budget);
            EXPECT_GE(seen.size(), before + 1) << budget;  // Every step goes on.
            // A step may take up one more club while any budget is left, so it can go over by less
            // than the dearest club: with a budget of 1 it spends at most 544.
            EXPECT_LT(spent, budget + dearest) << budget;  // It stops once its budget is spent.
        }
        std::vector<std::size_t> all(clubs.size());
        std::iota(all.begin(), all.end(), 0);
        EXPECT_EQ(seen, all) << budget;
        // The smallest step takes one club; the others as many as their budget allows and no fewer.
        std::int64_t total = 0;
        for (std::size_t i = 0; i < clubs.size(); ++i) {
            total += cost(i);
        }
        if (budget == 1) {
            EXPECT_EQ(steps, std::ssize(clubs));
        }
        // Each step but the last spends its budget or more. The clubs cost 19856 together, so a
        // budget of 5000 allows at most 4 steps.
        EXPECT_LE(steps, total / budget + 1) << budget;
    }
    EachInSteps none(0, [](std::size_t) { return std::int64_t{1}; });
    EXPECT_FALSE(none.Step(1));
}

TEST_F(SlicedImport, TheDuplicatesFoundInSlicesAreThoseFoundAtOnce) {
    const DbTeams teams{.AllTeams = Namesakes(300)};
    const std::vector<DuplicatePair> whole = DuplicateTeamsCleaner::FindDuplicates(teams, true);
    ASSERT_GT(whole.size(), 50U);

    DuplicateTeamsCleaner::DuplicateSearch search(teams, true);
    // Step returns true once the search is done, the other way round from what StepsOf expects,
    // hence the negation.
    EXPECT_GE(StepsOf([&search](std::int64_t budget) { return !search.Step(budget); }), 300);
    EXPECT_EQ(search.pairs, whole);
    for (std::size_t i = 0; i < whole.size(); ++i) {
        EXPECT_EQ(search.summaries[i].first.shortName, teams.GetTeamByID(whole[i].keptTeamID).shortName);
        EXPECT_EQ(search.summaries[i].second.teamVersion, teams.GetTeamByID(whole[i].removedTeamID).teamVersion);
    }
}

/// Each pair in turn: both clubs looked up by ID, the IDs and the logo taken over, the removed club taken out.
std::vector<DbTeam> MergedOneByOne(std::vector<DbTeam> clubs, const std::vector<DuplicatePair>& pairs) {
    DbTeams teams{.AllTeams = std::move(clubs)};
    for (const DuplicatePair& pair : pairs) {
        // Both places are looked up again for each pair, since the erasing below shifts the clubs
        // behind the removed one.
        const int kept = teams.FindCurrentTeamIndex(pair.keptTeamID);
        const int removed = teams.FindCurrentTeamIndex(pair.removedTeamID);
        // A negative place means that no club has the ID now; the pair is then passed over, as the
        // sliced merge must do too.
        if (kept >= 0 && removed >= 0) {
            // The merge comes before the erasing, which would move the clubs and lose what the
            // removed one has to hand over.
            DuplicateTeamsCleaner::MergeInto(teams.AllTeams[kept], teams.AllTeams[removed]);
            teams.AllTeams.erase(teams.AllTeams.begin() + removed);
        }
    }
    return teams.AllTeams;
}

TEST_F(SlicedImport, TheDuplicatesMergedInSlicesAreThoseMergedOneByOne) {
    const std::vector<DbTeam> clubs = Namesakes(300);
    std::vector<DuplicatePair> pairs = DuplicateTeamsCleaner::FindDuplicates({.AllTeams = clubs}, true);
    pairs.push_back({"id0", "gone"});  // No longer there: skipped.
    pairs.push_back(pairs.front());    // Its club is merged away already.
    const std::vector<DbTeam> expected = MergedOneByOne(clubs, pairs);

    std::vector<DbTeam> merged = clubs;
    int count = 0;
    {
        DuplicateTeamsCleaner::DuplicateMerge merge(merged, pairs);
        EXPECT_GE(StepsOf([&merge](std::int64_t budget) { return merge.Step(budget); }), std::ssize(pairs));
        // Read inside the block because the merge ends with it. The clubs are looked at only
        // afterwards, as its end does any work left over.
        count = merge.Count();
    }
    EXPECT_EQ(count, std::ssize(pairs) - 2);
    ASSERT_EQ(merged.size(), expected.size());
    for (std::size_t i = 0; i < merged.size(); ++i) {
        EXPECT_EQ(merged[i].teamID, expected[i].teamID) << i;
        EXPECT_EQ(merged[i].previousTeamIDs, expected[i].previousTeamIDs) << i;
        EXPECT_EQ(merged[i].savedLogoBytes, expected[i].savedLogoBytes) << i;
    }

    // Cut off after any step, the merge finishes as it goes.
    for (int steps = 0; steps < 40; steps += 7) {
        std::vector<DbTeam> cut = clubs;
        {
            DuplicateTeamsCleaner::DuplicateMerge merge(cut, pairs);
            // With steps at 0 no step runs at all, and the end of the block has the whole merge to
            // do. The bound is tested before Step, so no further step is taken once it is reached.
            for (int step = 0; step < steps && merge.Step(1); ++step) {
            }
        }
        EXPECT_EQ(cut.size(), expected.size()) << steps;
    }
}

TEST_F(SlicedImport, TheOlderCopiesMergedInSlicesAreThoseMergedAtOnce) {
    const std::vector<DbTeam> clubs = Namesakes(300);
    // Runs the same merge on a fresh copy at the given budget and gives back a list that can be
    // compared: the first club's former IDs, then for each place either its ID or the word
    // removed.
    const auto merged = [&clubs](std::int64_t budget, int& steps) {
        std::vector<DbTeam> teams = clubs;
        ClubIndex index(teams);
        std::int64_t whole = INT64_MAX;
        index.IndexNames(whole);
        const std::set<std::string> kept{clubs[7].teamID};
        DuplicateTeamsCleaner::OlderCopiesMerge merge(teams, index, clubs[0].teamID, kept);
        // Step returns true when done, and steps starts at one so that a merge finished by its
        // first call counts as one. The budget is set anew before each further call, whatever the
        // last one left of it.
        for (steps = 1; !merge.Step(budget); budget = 1) {
            ++steps;
        }
        std::vector<std::string> result = teams[0].previousTeamIDs;
        for (std::size_t i = 0; i < teams.size(); ++i) {
            result.push_back(index.IsRemoved(static_cast<int>(i)) ? "removed" : teams[i].teamID);
        }
        return result;
    };
    int steps = 0;
    const std::vector<std::string> whole = merged(INT64_MAX, steps);
    EXPECT_EQ(steps, 1);
    ASSERT_GT(std::ranges::count(whole, "removed"), 10);
    EXPECT_EQ(merged(1, steps), whole);
    EXPECT_EQ(steps, std::ranges::count_if(clubs, [&](const DbTeam& club) {
                  return DuplicateTeamsCleaner::NameKey(club) == DuplicateTeamsCleaner::NameKey(clubs[0]);
              }));  // One namesake a step.
}

TEST_F(SlicedImport, TheIndexTakesNoMoreClubsAStepThanItsBudgetAndFollowsTheChanges) {
    std::vector<DbTeam> clubs = Namesakes(40);
    const std::vector<DbTeam> original = clubs;
    ClubIndex index(clubs);
    std::int64_t budget = 1;
    int steps = 1;
    for (; !index.IndexNames(budget); budget = 1) {
        ++steps;
    }
    EXPECT_EQ(steps, 2 * 40);  // Each club's ID, then each one's name, in a step of its own.

    const std::vector<int> alphas = index.Namesakes(DuplicateTeamsCleaner::NameKey(clubs[0]));
    EXPECT_THAT(alphas, testing::Contains(0));
    EXPECT_TRUE(std::ranges::all_of(alphas, [&](int i) { return clubs[i].countryCode == clubs[0].countryCode; }));
    EXPECT_TRUE(std::ranges::is_sorted(alphas));
    EXPECT_EQ(index.FirstWithID(clubs[5].teamID), 5);
    const std::string former = clubs[5].teamID;
    clubs[5].teamID = "renamed";
    index.IDChanged(5);
    EXPECT_EQ(index.FirstWithID("renamed"), 5);
    EXPECT_FALSE(index.HasID(former));
    // Now places 5 and 40 both have this ID. Removing 5 makes 40 the first one with it, though the
    // club itself is still in the list.
    clubs.push_back({.teamID = "renamed"});
    index.Appended();
    index.Remove(5);
    EXPECT_EQ(index.FirstWithID("renamed"), 40);
    std::size_t removed = 0;
    // Gives the places of the kept clubs, then of the removed ones, and sets removed to the number
    // at the end that the rearrangement drops: 41 clubs become 40, and old club 6 moves to place
    // 5.
    const std::vector<std::size_t> order = index.KeptThenRemoved(removed);
    EXPECT_EQ(removed, 1U);
    Rearrangement dropping(clubs, order, removed);
    while (dropping.Step(1)) {
    }
    EXPECT_EQ(clubs.size(), 40U);
    EXPECT_EQ(clubs[4].teamID, original[4].teamID);
    EXPECT_EQ(clubs[5].teamID, original[6].teamID);
    EXPECT_EQ(clubs.back().teamID, "renamed");
}

TEST_F(SlicedImport, ARearrangementHoldsEveryClubWholeBetweenItsSteps) {
    std::vector<DbTeam> clubs = Namesakes(60);
    // Sorted so that two lists are equal when they hold the same clubs in whatever order; a club
    // lost or emptied between two steps would show.
    const auto ids = [&clubs] {
        std::vector<std::string> sorted;
        for (const DbTeam& club : clubs) {
            sorted.push_back(club.teamID);
        }
        std::ranges::sort(sorted);
        return sorted;
    };
    const std::vector<std::string> all = ids();
    std::vector<std::size_t> order(clubs.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::shuffle(order, std::mt19937(3));
    std::vector<std::string> expected;
    // order[k] is the old place of the club that comes to place k, and the last five are to be
    // dropped. Adding 5 to k rather than taking it from the size keeps the unsigned numbers from
    // wrapping.
    for (std::size_t k = 0; k + 5 < order.size(); ++k) {
        expected.push_back(clubs[order[k]].teamID);
    }

    Rearrangement rearrangement(clubs, order, 5);
    // Once dropping starts the list gets shorter and can no longer match, so the check stops there
    // and the loop below does the rest.
    for (bool more = true; more && clubs.size() == all.size();) {
        EXPECT_EQ(ids(), all);
        more = rearrangement.Step(1);
    }
    while (rearrangement.Step(1)) {
    }
    std::vector<std::string> placed;
    for (const DbTeam& club : clubs) {
        placed.push_back(club.teamID);
    }
    EXPECT_EQ(placed, expected);
}

}  // namespace
