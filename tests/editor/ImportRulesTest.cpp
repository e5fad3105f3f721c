/*
 * Checks the rules of an import without its screens: how alike two clubs are, which local club an
 * incoming one belongs to, what a merge leaves and which clubs are duplicates. Match hands clubs
 * to the matcher and begins the review, the test sets the ticks, and Apply reckons the result and
 * merges; routines advance as the test steps the clock. Plain reference versions of the distance
 * and of the score are compared with the quick ones on random data from fixed seeds. The fixture's
 * clubs are a reference into the store, so changing them changes what the next Match compares
 * with.
 */
#include <numeric>
#include <random>
#include <set>

#include <QBuffer>
#include <QImage>
#include <gmock/gmock.h>

#include "editor/import/BackgroundWork.h"
#include "editor/import/DuplicateTeamsCleaner.h"
#include "editor/import/ImportFootprint.h"
#include "editor/import/ImportReview.h"
#include "editor/import/TeamSimilarity.h"
#include "editor/import/TeamsMerge.h"
#include "model/database/LoadAndSavingTeams.h"
#include "model/database/TeamFile.h"
#include "platform/Application.h"
#include "platform/Picture.h"
#include "platform/Text.h"
#include "platform/nrbf/Nrbf.h"
#include "services/LanguageController.h"
#include "support/SmallWorld.h"
#include "support/TestServices.h"

using testing::ElementsAre;
using testing::IsEmpty;
using Status = TeamsResolution::Status;
using Change = std::function<void(DbTeam&)>;

namespace {

// A store with a small world of clubs, a matcher and a review, all without a window. Each test
// gets fresh ones, so limits and thread counts set on them need no putting back.
struct ImportRules : testing::Test {
    // Starts the routine and steps the clock until it has ended. A routine that ends at once costs
    // no step.
    void Run(Routine routine) {
        for (const RoutineHandle running = store.routines.Start(std::move(routine)); running.IsRunning();) {
            services.clock.Step();
        }
    }

    // Leaves the incoming clubs in teamsUpdate in the order of their short names, without those
    // that the matcher drops. Resolutions and review indices follow that order and not the order
    // of the argument. Progress is added to what earlier calls left.
    void Match(std::vector<DbTeam> incoming) {
        store.teamsUpdate.AllTeams = std::move(incoming);
        Run(matcher.SolveConflicts([this](float percent) {
            EXPECT_LE(percent, 100);
            progress.push_back(percent);
        }));
        review.Begin();
    }

    /// What the merge makes never asks more of the store than was reckoned before it.
    void Apply() {
        // Reckoned before the merge, while the local and the incoming clubs are still apart.
        ImportFootprint reckoning(store.teams, store.teamsUpdate, matcher);
        while (reckoning.Step()) {
        }
        const TeamFile::Footprint reckoned = reckoning.Result();
        Run(review.UpdateSelectedTeams([](float) {}));
        // A refused import has merged nothing, so there is no result to hold against the
        // reckoning.
        if (review.refusal.empty()) {
            const TeamFile::Footprint made = TeamFile::FootprintOf(store.teams);
            EXPECT_LE(made.clubs, reckoned.clubs);
            EXPECT_LE(made.textBytes, reckoned.textBytes);
            EXPECT_LE(made.memoryBytes, reckoned.memoryBytes);
        }
    }

    // Ticks everything, since an empty scope covers all countries, and merges it.
    void ImportAll(std::vector<DbTeam> incoming) {
        Match(std::move(incoming));
        review.SetTicked(ImportReview::Scope(), true);
        Apply();
    }

    // Takes the club by value, so the original stays as it is and variants can be made within an
    // expression.
    static DbTeam Changed(DbTeam team, const Change& change) {
        change(team);
        return team;
    }

    /// The same club under an ID that the game has no pictures for.
    static DbTeam Renumbered(DbTeam team, const std::string& id) {
        team.teamID = id;
        return team;
    }

    // The reference leads into the store's list, so it should be fetched anew after each merge.
    const DbTeam& Local(const std::string& id) const { return store.teams.GetTeamByID(id); }

    // The order of these members matters: the store is built with the folder from services, clubs
    // refers into the store, and first and last are copied from clubs.
    TestServices services;
    // Twelve clubs, six in each of two countries; the sizes expected in the tests count from
    // there.
    LoadAndSavingTeams store{services.application.folders.data, SmallWorld({"ENG", "BRA"}, 6)};
    LoadTeamsConflicts matcher;
    std::vector<float> progress;  ///< As the matcher showed it.
    ImportReview review;
    std::vector<DbTeam>& clubs = store.teams.AllTeams;
    // Copies of the first and last club as they were at the start, whatever a test does to the
    // list afterwards.
    const DbTeam first = clubs.front();
    const DbTeam last = clubs.back();
};

TEST_F(ImportRules, TextsAreComparedBySixteenBitUnits) {
    // One minus the distance over the longer length: "Alpha" and "alpha" differ in one of five
    // units, 0.8, and "kitten" needs three edits for seven units, 4/7. The emoji is two units, so
    // two of three differ. An accent as a letter of its own or as a combining mark is the same
    // text, and two empty texts are alike.
    const std::vector<std::tuple<const char*, const char*, double>> cases{
        {"", "", 1},       {"", "a", 0},          {"Alpha", "alpha", 0.8}, {"kitten", "sitting", 4.0 / 7},
        {"Zé", "Ze", 0.5}, {"a😀", "a", 1.0 / 3}, {"Zé", "Ze\u0301", 1}};
    // The similarity must not depend on which text comes first.
    for (const auto& [a, b, similarity] : cases) {
        EXPECT_DOUBLE_EQ(GetStringsSimilarityPercentage(a, b), similarity) << a << " " << b;
        EXPECT_DOUBLE_EQ(GetStringsSimilarityPercentage(b, a), similarity) << a << " " << b;
    }
    // However long a text a file brings, all of it counts.
    const std::string longName(300, 'a');
    EXPECT_DOUBLE_EQ(GetStringsSimilarityPercentage(longName, longName + "b"), 1 - 1.0 / 301);
}

/// The whole table of distances, cell by cell: slow, and plainly right.
int TableDistance(const std::u16string& s, const std::u16string& t) {
    std::vector<int> row(t.size() + 1);
    // From an empty text to the first j units takes j insertions.
    std::iota(row.begin(), row.end(), 0);
    for (std::size_t i = 1; i <= s.size(); ++i) {
        // Sets the first cell to i, for i deletions, and keeps the old value, which is the cell
        // diagonally above the first column.
        int diagonal = std::exchange(row[0], static_cast<int>(i));
        for (std::size_t j = 1; j <= t.size(); ++j) {
            // The smallest of a deletion, an insertion and a replacement, the last being free when
            // the units are equal. The minimum is worked out before row[j] is overwritten, so
            // row[j] in it is still the value from the row above, which then becomes the next
            // diagonal.
            diagonal = std::exchange(row[j], std::min({row[j] + 1, row[j - 1] + 1, diagonal + (s[i - 1] != t[j - 1])}));
        }
    }
    return row.back();
}

TEST_F(ImportRules, TheDistanceAgreesWithTheWholeTableAtEveryLength) {
    // Few letters, so that texts share much; the three ideographs have no case and take the table of rare units.
    const std::u16string letters = u"ab\u4E2D\u6587\u5B57";
    // The seed is fixed, so a pair that fails comes again in the next run.
    std::mt19937 random(7);
    const auto text = [&](std::size_t length) {
        std::u16string units;
        for (std::size_t i = 0; i < length; ++i) {
            units += letters[random() % letters.size()];
        }
        return units;
    };
    for (int round = 0; round < 600; ++round) {
        const std::u16string s = text(random() % 200);
        // Every third pair shares its beginning, as two unrelated random texts of this length
        // rarely would.
        const std::u16string t =
            round % 3 == 0 ? s.substr(0, s.size() / 2) + text(random() % 70) : text(random() % 200);
        // Two empty texts would divide zero by zero below. Empty texts are covered by the table of
        // the test before.
        if (s == t || s.empty() || t.empty()) {
            continue;
        }
        const double expected = 1 - TableDistance(s, t) / static_cast<double>(std::max(s.size(), t.size()));
        const ComparableText a(s);
        const ComparableText b(t);
        // Exactly equal and not just near, in both directions: callers compare scores with 1 and
        // with each other, so even the last bit counts.
        ASSERT_EQ(a.SimilarityTo(b), expected) << s.size() << " " << t.size();
        ASSERT_EQ(b.SimilarityTo(a), expected) << s.size() << " " << t.size();
    }
}

TEST_F(ImportRules, EachDifferenceCostsItsPoints) {
    // Under this ID the club has no pictures. The case that links it to the first club's ID gives
    // it that club's logo and, if there is one, its shirt: 15 points each.
    DbTeam club = Renumbered(first, "plain");
    // With twenty players each one is worth 2 of the squad's 40 points, so a player's wrong
    // country costs 0.6.
    club.players.resize(20);
    // Two players of one name: turning the squad round must cost nothing, even when the name alone
    // does not tell which player is meant.
    club.players[1].name = club.players[0].name;
    // The points lost, out of 136. Another country costs 30, its own 20 and the region's 10, as a
    // region counts within the same country. An additional player costs 40/21, since one of 21
    // finds no partner. In the last case country, region, coach and long name take 50, and the 70
    // for logo, shirt and squad are then not looked at.
    const std::vector<std::pair<Change, double>> cases{
        {[](DbTeam& c) { std::ranges::reverse(c.players); }, 0},
        {[](DbTeam& c) { c.backColor.a = 0.5; }, 4},
        {[](DbTeam& c) { c.regionCode = "X"; }, 10},
        {[](DbTeam& c) { c.countryCode = "X"; }, 30},
        {[](DbTeam& c) { ++c.level; }, 2},
        {[](DbTeam& c) { c.coach = ""; }, 10},
        {[this](DbTeam& c) { c.previousTeamIDs = {first.teamID}; }, first.HasShirtFile() ? 30 : 15},
        {[](DbTeam& c) { c.players[5].countryCode = "X"; }, 40 * 0.3 / 20},
        {[](DbTeam& c) { c.players.push_back({"#"}); }, 40.0 / 21},
        {[](DbTeam& c) { c.players.clear(); }, 40},
        // The standard shirt is told by the flag, whatever shirt the ID has.
        {[](DbTeam& c) { c.usesStandardShirt = !c.usesStandardShirt; }, 15},
        // Out of reach after the names, so the equal pictures and squad count for nothing.
        {[](DbTeam& c) {
             c.countryCode = c.coach = "";
             c.longName = "";
         },
         30 + 20 + 70},
    };
    for (const auto& [change, lost] : cases) {
        const DbTeam other = Changed(club, change);
        const float score = GetTeamsSimilarityPercentage(ComparableTeam(other), ComparableTeam(club));
        EXPECT_NEAR(score * 136, 136 - lost, 1e-3);
        // A score of exactly 1 means the same club, so rounding must neither reach it when
        // something differs nor miss it when nothing does.
        EXPECT_EQ(score == 1, lost == 0);
    }
}

TEST_F(ImportRules, AClubIsResolvedByIdVersionEditsAndLikeness) {
    const Change none = [](DbTeam&) {};
    const Change coach = [](DbTeam& c) { c.coach = "#"; };
    const Change edited = [](DbTeam& c) { c.wasEdited = true; };
    const auto version = [](const char* text) { return Change([text](DbTeam& c) { c.teamVersion = text; }); };
    // Gives the club an unknown ID, so that it is judged by its likeness unless the change links
    // it to a local club by a former ID.
    const auto stranger = [](Change change) {
        return Change([change](DbTeam& c) {
            c.teamID = "stranger";
            change(c);
        });
    };
    // Both sides start as the same club; local and incoming say how each of them departs from it.
    struct Case {
        bool isAppUpdate;
        Change local;
        Change incoming;
        std::optional<Status> status;  ///< Nothing when the club is dropped from the import.
    };
    // With a shared ID, a difference is an update, or a conflict if the local club was edited. In
    // an application update the versions decide, and a difference under an equal version is
    // dropped unless the local club was edited. Strangers go by score: another coach leaves 126 of
    // 136 points and is an update, names lost as well leave about 106, a conflict, and a lost
    // squad leaves 86, a new club. In another country the same ID counts for nothing.
    const std::vector<Case> cases{
        {false, none, none, Status::Same},
        {false, none, coach, Status::Updated},
        {false, edited, none, Status::Same},
        {false, edited, coach, Status::Conflict},
        {true, version("1"), version("2"), Status::Updated},
        {true, version("2"), version("1"), Status::Downgrade},
        {true, none, coach, std::nullopt},
        {true, version("new"), coach, Status::Updated},
        {true, edited, coach, Status::Conflict},
        {false, none, stranger(none), Status::Same},
        {false, none, stranger(coach), Status::Updated},
        {false, none, stranger([](DbTeam& c) { c.coach = c.longName = c.shortName = "#"; }), Status::Conflict},
        {false, none, stranger([](DbTeam& c) { c.coach = "#", c.players.clear(); }), Status::New},
        {false, none, stranger([](DbTeam& c) { c.previousTeamIDs = {"plain"}, c.players.resize(2); }), Status::Updated},
        {false, none, [](DbTeam& c) { c.countryCode = "ESP"; }, Status::New},
    };
    const DbTeam plain = Renumbered(first, "plain");
    for (std::size_t i = 0; i < cases.size(); ++i) {
        store.isAppUpdate = cases[i].isAppUpdate;
        // Only the first club is replaced; the others stay as candidates that must not win.
        clubs[0] = Changed(plain, cases[i].local);
        Match({Changed(plain, cases[i].incoming)});
        const auto& found = matcher.teamsResolution;
        EXPECT_EQ(found.empty() ? std::nullopt : std::optional(found[0].status), cases[i].status) << "case " << i;
        // A club that is dropped also leaves teamsUpdate, so each remaining club has one
        // resolution.
        EXPECT_EQ(store.teamsUpdate.AllTeams.size(), found.size());
    }
}

TEST_F(ImportRules, TheProgressRisesAndEndsAtAHundred) {
    for (const std::size_t count : {1, 3, 25}) {
        // All incoming clubs are the same one, ID included, and still each gets a resolution of
        // its own.
        store.teamsUpdate.AllTeams.assign(count, first);
        std::vector<float> shown;
        Run(matcher.SolveConflicts([&shown](float percent) { shown.push_back(percent); }));
        EXPECT_TRUE(std::ranges::is_sorted(shown)) << count;
        // The last value is exactly 100, not nearly, however the clubs divide the whole.
        EXPECT_EQ(shown.back(), 100) << count;
        EXPECT_EQ(matcher.teamsResolution.size(), count);
    }
}

TEST_F(ImportRules, TheBuiltInWorldHasNoDuplicatesAndMatchesItself) {
    // The assignment replaces the clubs inside the same list, so the fixture's reference to them
    // goes on being valid.
    store.teams = LoadAndSavingTeams::BuiltInTeams();
    Match(clubs);

    EXPECT_EQ(std::ranges::count(matcher.teamsResolution, Status::Same, &TeamsResolution::status), std::ssize(clubs));
    EXPECT_THAT(DuplicateTeamsCleaner::FindDuplicates(store.teams, true), IsEmpty());
    clubs.clear();
}

TEST_F(ImportRules, KeepingBothLeavesTheLocalClubAndItsIdAlone) {
    // An edited local club makes the differing newcomer a conflict, which is where keeping both is
    // offered.
    clubs[0].wasEdited = true;
    const DbTeam theirs = Changed(first, [](DbTeam& c) { c.shortName = "AAA"; });
    Match({theirs});
    review.KeepBoth(0);
    review.SetTicked(0, true);
    Apply();

    ASSERT_EQ(clubs.size(), 13U);
    // The list is in order of names after the merge, so "AAA" has come to the front.
    EXPECT_EQ(clubs[0].shortName, "AAA");
    // The local club keeps its ID, so the newcomer gets another one and remembers the shared one
    // as a former ID.
    EXPECT_THAT(clubs[0].previousTeamIDs, ElementsAre(first.teamID));
    EXPECT_EQ(Local(first.teamID).shortName, first.shortName);
}

TEST_F(ImportRules, TheFirstClubOfTheCountryWithTheIdentityIsTheMatch) {
    // The same club after a change of ID: it carries the ID that theirs has as a former one.
    const DbTeam linked =
        Changed(first, [this](DbTeam& c) { c.teamID = "linked", c.previousTeamIDs = {first.teamID}; });
    const DbTeam theirs = Changed(first, [](DbTeam& c) { c.coach = "#"; });
    // It has the very ID, but in another country, so it must be passed over although it stands
    // first.
    const DbTeam abroad = Changed(first, [](DbTeam& c) { c.countryCode = "BRA", c.shortName = "Abroad"; });
    // Whether the club with the very ID or one linked to it comes first, the first of the country is taken.
    const std::vector<std::pair<std::vector<DbTeam>, std::string>> cases{
        {{linked, first}, "linked"}, {{first, linked}, first.teamID}, {{abroad, linked, first}, "linked"}};
    for (const auto& [locals, matched] : cases) {
        clubs = locals;
        Match({theirs});
        ASSERT_EQ(matcher.teamsResolution.size(), 1U);
        // The mark of a club found by its identity, in place of a measured likeness.
        EXPECT_EQ(matcher.teamsResolution[0].similarity, LoadTeamsConflicts::UPDATED_TEAM_CASE);
        EXPECT_EQ(review.LocalTeam(0).teamID, matched);
    }
}

TEST_F(ImportRules, OfTwoClubsForOnePlaceTheOneWithItsIdGetsIt) {
    clubs[0].teamID = "plain";
    // The name sorts right before the local one, while the update below is renamed to sort last.
    // The look-alike is therefore met first, and still the update must get the place.
    const DbTeam lookAlike = Changed(first, [](DbTeam& c) { c.teamID = "alike", c.shortName.insert(0, "A"); });
    const DbTeam update = Changed(first, [](DbTeam& c) { c.teamID = "plain", c.shortName = "ZZZ"; });
    // It brings the last club's ID from another country, so it may not replace that club and has
    // to come in under another ID.
    const DbTeam abroad = Changed(last, [](DbTeam& c) { c.countryCode = "ESP", c.shortName = "AAA"; });
    store.teams.appVersion = "old";
    ImportAll({lookAlike, update, abroad});

    // Twelve clubs and two more: the update takes a place, while the look-alike and the club from
    // abroad are added.
    ASSERT_EQ(clubs.size(), 14U);
    EXPECT_EQ(Local("plain").shortName, "ZZZ");
    EXPECT_EQ(Local("alike").shortName, lookAlike.shortName);
    EXPECT_EQ(Local(last.teamID).countryCode, last.countryCode);
    EXPECT_FALSE(store.teams.CheckDuplicateTeamIDs());
    // An import also brings the database to the game's version.
    EXPECT_EQ(store.teams.appVersion, Application::Version());
}

TEST_F(ImportRules, AnUnchangedCopyLeavesTheTickedLookAlikeItsPlace) {
    const DbTeam lookAlike = Changed(first, [](DbTeam& c) { c.teamID = "alike", c.coach = "New Coach"; });
    // The unchanged copy has nothing to import and so does not claim the place. Just one club is
    // left for it, which is why there is no clash to report.
    Match({first, lookAlike});
    review.SetTicked(ImportReview::Scope(), true);
    EXPECT_THAT(review.Clashes(), IsEmpty());
    Apply();

    EXPECT_EQ(Local("alike").coach, "New Coach");
    // The look-alike replaces the local club and inherits its ID as a former one, so the number of
    // clubs stays at twelve.
    EXPECT_THAT(Local("alike").previousTeamIDs, ElementsAre(first.teamID));
    EXPECT_EQ(clubs.size(), 12U);
}

TEST_F(ImportRules, TwoTickedClubsForOnePlaceAreNamedBeforehandAndBothArrive) {
    const DbTeam update = Changed(first, [](DbTeam& c) { c.coach = "Update"; });
    const DbTeam lookAlike = Changed(first, [](DbTeam& c) { c.teamID = "alike", c.coach = "Look-alike"; });
    // The look-alike is passed first, so that the order in the file cannot be what puts the update
    // first in the clash.
    Match({lookAlike, update});
    review.SetTicked(ImportReview::Scope(), true);
    const std::vector<TeamsMerge::Clash> clashes = review.Clashes();
    // One entry for the contested place, naming both clubs that want it; the one listed first is
    // the one that gets it.
    ASSERT_EQ(clashes.size(), 1U);
    EXPECT_EQ(clashes[0].teamsIndex, 0);
    ASSERT_EQ(clashes[0].resolutions.size(), 2U);
    EXPECT_EQ(review.IncomingTeam(clashes[0].resolutions[0]).coach, "Update");  // It has the club's own ID.
    Apply();

    // The look-alike has the same names, yet it is not taken for an older copy and merged away.
    EXPECT_EQ(Local(first.teamID).coach, "Update");
    EXPECT_EQ(Local("alike").coach, "Look-alike");
    EXPECT_EQ(clubs.size(), 13U);
}

TEST_F(ImportRules, AReplacementInheritsIdsAndLogoAndSwallowsOlderCopies) {
    const std::string_view logo = last.Logo().Encoded();
    // Gives the local club a logo of its own, different from the one its ID would find.
    clubs[0].savedLogoBytes.assign(logo.begin(), logo.end());
    clubs[0].previousTeamIDs = {"ancient"};
    // Three namesakes of the club to be replaced. The first has an older version and is to be
    // merged away; the edited one and the one with a later version have to survive.
    clubs.push_back(Changed(first, [](DbTeam& c) { c.teamID = "older", c.teamVersion = "1"; }));
    clubs.push_back(Changed(first, [](DbTeam& c) { c.teamID = "edited", c.wasEdited = true; }));
    clubs.push_back(Changed(first, [](DbTeam& c) { c.teamID = "newer", c.teamVersion += "0"; }));
    // The newcomer has a new ID and is tied to the local club by its former one.
    ImportAll({Changed(first, [this](DbTeam& c) { c.teamID = "next", c.previousTeamIDs = {first.teamID}; })});
    ImportAll({Changed(last, [](DbTeam& c) { c.level = 1; })});

    // The last club had no saved logo, so the one that replaces it is not given any either.
    EXPECT_THAT(Local(last.teamID).savedLogoBytes, IsEmpty());
    // Its own former ID comes first, then those of the club it replaced, then the ID of the older
    // copy it swallowed.
    EXPECT_THAT(Local("next").previousTeamIDs, ElementsAre(first.teamID, "ancient", "older"));
    EXPECT_EQ(Local("next").Logo().Encoded(), logo);
    // Twelve clubs and three namesakes, less the older one; both imports replace a club and add
    // none.
    EXPECT_EQ(clubs.size(), 14U);
}

/// However far it had come, a merge that is cut off, as by the game's end, leaves what the whole merge leaves.
TEST_F(ImportRules, AMergeCutOffIsFinishedAtOnce) {
    clubs.push_back(Changed(first, [](DbTeam& c) { c.teamID = "older", c.teamVersion = "1"; }));
    // A replacement through a former ID, an update under the same ID and a look-alike of that same
    // club, so that the cut can fall into different kinds of work.
    const std::vector<DbTeam> incoming{
        Changed(first, [this](DbTeam& c) { c.teamID = "next", c.previousTeamIDs = {first.teamID}; }),
        Changed(last, [](DbTeam& c) { c.level = 1; }), Changed(last, [](DbTeam& c) { c.teamID = "Aaron"; })};
    const auto ids = [](const DbTeams& teams) {
        std::vector<std::string> found;
        for (const DbTeam& club : teams.AllTeams) {
            found.push_back(club.teamID + " " + club.shortName);
        }
        return found;
    };
    Match(incoming);
    review.SetTicked(ImportReview::Scope(), true);
    // Taken after the matching, so that every round can begin with the very lists that the
    // matcher's indices refer to.
    const DbTeams before = store.teams;
    const DbTeams arriving = store.teamsUpdate;
    std::vector<std::string> whole;
    // The first round makes no step at all, so what the destructor does by itself sets the result
    // that the later rounds are held to. Each round after it gets one step further before the cut.
    for (int steps = 0; whole.empty() || steps < 12; ++steps) {
        store.teams = before;
        store.teamsUpdate = arriving;
        {
            // Leaving this block ends the merge, whether or not its steps were finished.
            TeamsMerge merge(store.teams, store.teamsUpdate, matcher);
            for (int step = 0; step < steps && merge.Step(); ++step) {
            }
        }
        if (whole.empty()) {
            whole = ids(store.teams);
            // Guards against a merge that changes nothing, with which every round would agree.
            EXPECT_NE(whole, ids(before));
        }
        EXPECT_EQ(ids(store.teams), whole) << steps;
    }
}

/// The window may go to the background at any moment of an import: the merge and its save go on there, and the frames
/// stand still again once both have ended.
TEST_F(ImportRules, AnImportGoesOnInTheBackgroundUntilItIsSaved) {
    Match({Changed(last, [](DbTeam& c) { c.teamID = "Aaron"; })});
    review.SetTicked(ImportReview::Scope(), true);
    while (store.IsSaving()) {  // The first start's save, which would also keep the frames going.
        services.clock.Step();
    }
    services.application.SetPaused(true);
    EXPECT_FALSE(services.application.FramesRun());
    // Started by hand and not with Run, since each single frame is to be checked.
    const RoutineHandle applying = store.routines.Start(review.UpdateSelectedTeams([](float) {}));
    // The merge ends before its save does, so the frames have to go on until both are over.
    while (applying.IsRunning() || store.IsSaving()) {
        // If the frames stood still here, the loop would have nothing to wait for, so the test
        // stops at once.
        ASSERT_TRUE(services.application.FramesRun());
        services.clock.Step();
    }
    EXPECT_FALSE(services.application.FramesRun());
    // Read from the file and not from memory: the team text lies as a string inside another
    // format, so it is unwrapped first.
    const std::string content = Files::Read(store.databasePath).value();
    std::string_view bytes = content;
    EXPECT_TRUE(TeamFile::Read(Nrbf::Read<std::string>(bytes)).AlreadyHasThisTeamID("Aaron"));
}

/// An import whose result the store could not save is turned away with its reason before anything changes, and goes
/// through with fewer clubs ticked. A club that takes a local one's place adds none.
TEST_F(ImportRules, AnImportThatTheStoreCouldNotSaveIsTurnedAwayBeforeAnythingChanges) {
    // Unlike any local club in names, coach and squad, so that it counts as new and adds to the
    // list.
    const auto stranger = [this](const char* id) {
        return Changed(last, [id](DbTeam& c) {
            c.teamID = id, c.shortName = id, c.longName = std::string(id) + " Athletic", c.coach = "Nobody";
            c.players.clear();
        });
    };
    while (store.IsSaving()) {  // The first start's save.
        services.clock.Step();
    }
    Match({stranger("Ones"), stranger("Twos"), Changed(first, [](DbTeam& c) { c.coach = "Update"; })});
    review.SetTicked(ImportReview::Scope(), true);
    const std::string before = TeamFile::Write(store.teams);
    const std::size_t count = clubs.size();
    // Sets off an import that has to be refused: with the right message, the local clubs unchanged
    // to the letter, all three incoming clubs still there for another attempt, and no save begun.
    const auto refused = [&](std::string_view textKey, std::size_t asked, std::size_t most) {
        Apply();
        EXPECT_EQ(review.refusal, Translate("IMPORT_REFUSED_TEXT", Translate(textKey, asked, most)));
        EXPECT_EQ(TeamFile::Write(store.teams), before);
        EXPECT_EQ(store.teamsUpdate.AllTeams.size(), 3U);
        EXPECT_FALSE(store.IsSaving());
    };
    // Two strangers make count + 2, one over the limit. The update takes a place that exists
    // already and is not counted.
    review.resultLimits.clubs = count + 1;
    refused("DATABASE_TOO_MANY_CLUBS", count + 2, count + 1);
    review.resultLimits = TeamFile::IMPORT_RESULT_LIMITS;
    // Exactly what the clubs take now, so anything added is too much. The message still shows two
    // different figures, 1 and 0, although the excess is small.
    review.resultLimits.fileBytes = TeamFile::FootprintOf(store.teams).textBytes;
    refused("DATABASE_TOO_MUCH_TEXT", 1, 0);
    // The other limits go back to their usual values, so that each refusal has one cause.
    review.resultLimits = TeamFile::IMPORT_RESULT_LIMITS;
    review.resultLimits.memoryBytes = TeamFile::FootprintOf(store.teams).memoryBytes;
    refused("DATABASE_TOO_MUCH_MEMORY", 1, 0);

    review.resultLimits = TeamFile::IMPORT_RESULT_LIMITS;
    review.resultLimits.clubs = count + 1;
    for (int i = 0; i < 3; ++i) {
        // Told by ID, because the review's indices follow the names and not the order in which the
        // clubs were passed.
        review.SetTicked(i, review.IncomingTeam(i).teamID != "Twos");
    }
    Apply();
    EXPECT_EQ(review.refusal, "");
    // One stranger is added and the update replaces a club, which is exactly what the limit
    // allows.
    EXPECT_EQ(clubs.size(), count + 1);
    EXPECT_EQ(Local(first.teamID).coach, "Update");
}

TEST_F(ImportRules, AnApplicationUpdateRemembersWhichCountriesWereTaken) {
    // Every built-in club with a longer version text, which makes it newer than the local one. The
    // second call ends in a higher digit, so it is newer than the first edition as well.
    const auto edition = [this](const char* version) {
        std::vector<DbTeam> incoming = store.teamsFactory.AllTeams;
        for (DbTeam& club : incoming) {
            club.teamVersion += version;
        }
        return incoming;
    };
    const ImportReview::Scope england{store.countries.FindCountryIndex("ENG")};
    store.isAppUpdate = true;
    store.teams.appVersion = "old";
    Match(edition("1"));
    EXPECT_EQ(review.Count({}).ticked, 0);
    review.SetTicked(ImportReview::Scope(), true);
    // Leaves out a single English club; Brazil is taken whole.
    review.SetTicked(review.ResolutionsIn(england).back(), false);
    Apply();
    // The update counts as made although a club was left out; isFullyUpdated is what remembers
    // that something is still open.
    EXPECT_FALSE(store.HasAppUpdate());
    EXPECT_FALSE(store.teams.isFullyUpdated);

    // A club of a country the game does not know, first in the list, leaves the countries after it as they were.
    std::vector<DbTeam> second = edition("2");
    // Its country has no index in the game, so looking up what was taken there must not spoil the
    // answers for the countries that follow.
    second.insert(second.begin(), DbTeam{.shortName = "Nowhere", .teamID = "nowhere", .countryCode = "ZZZ"});
    Match(second);
    const std::vector<int> all = review.ResolutionsIn({});
    const auto nowhere = std::ranges::find(all, "nowhere", [this](int i) { return review.IncomingTeam(i).teamID; });
    ASSERT_NE(nowhere, all.end());
    EXPECT_EQ(review.IncomingTeam(*nowhere).CountryIndex(), -1);
    // Some club after the unknown one is ticked beforehand, so the unknown country did not end the
    // search for them.
    EXPECT_TRUE(std::any_of(nowhere, all.end(), [this](int i) { return review.Resolution(i).isVerifiedToChange; }));
    EXPECT_EQ(review.Count(england).ticked, 0);
    // Brazil was taken whole last time, so its six clubs come ticked. England was taken in part,
    // so none of its clubs do.
    EXPECT_EQ(review.Count({}).ticked, 6);
    review.SetTicked(ImportReview::Scope(), true);
    Apply();
    EXPECT_TRUE(store.teams.isFullyUpdated);
}

TEST_F(ImportRules, DuplicatesAreNamesakesOfOneRegionAndTheNewerIsKept) {
    using Pair = DuplicateTeamsCleaner::DuplicatePair;
    const std::string guid = Random::NewGuid();
    // The clubs share one name, so each case is decided by version, region, ID or country.
    const auto club = [](std::string id, std::string version = "1", std::string region = "") {
        return DbTeam{.shortName = "Água", .teamVersion = version, .teamID = id, .regionCode = region};
    };
    // In each pair the club to keep comes first. Case and outer spaces do not make another name, a
    // version that is no number is older than a number, and a plain ID is kept before a generated
    // one. A club without a region joins the namesake in N, but with another in S it is open which
    // one is meant, so no pair is made. Linked clubs and clubs of different countries are no
    // duplicates.
    const std::vector<std::pair<std::vector<DbTeam>, std::vector<Pair>>> cases{
        {{club("a"), Changed(club("b"), [](DbTeam& c) { c.shortName = " ÁGUA "; })}, {{"a", "b"}}},
        {{club("a", "x"), club("b", "2"), club("c")}, {{"b", "a"}, {"b", "c"}}},
        {{club(guid), club("A1")}, {{"A1", guid}}},
        {{club("a"), club("b", "1", "N")}, {{"b", "a"}}},
        {{club("a"), club("b", "1", "N"), club("c", "1", "S")}, {}},
        {{club("a"), Changed(club("b"), [](DbTeam& c) { c.previousTeamIDs = {"a"}; })}, {}},
        {{club("a"), Changed(club("b"), [](DbTeam& c) { c.countryCode = "X"; })}, {}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(DuplicateTeamsCleaner::FindDuplicates({.AllTeams = cases[i].first}, false), cases[i].second) << i;
    }
}

/// The similarity as the rules give it, step by step and with nothing skipped.
float PlainSimilarity(const DbTeam& a, const DbTeam& b) {
    const auto text = [](const std::string& x, const std::string& y) { return GetStringsSimilarityPercentage(x, y); };
    const auto colour = [](const Color& x, const Color& y) {
        const auto square = [](float v) { return v * v; };
        // The squared distance over all four channels has to stay below a tiny bound, so colours
        // may differ by rounding and nothing more.
        return square(x.r - y.r) + square(x.g - y.g) + square(x.b - y.b) + square(x.a - y.a) < 9.9999994e-11F;
    };
    // Up to 66 points without pictures and squad: 4 for the colours, both of which must match, 20
    // for the country, 10 for a region within it, 2 for the level and 10 for each of three texts.
    double points = (colour(a.textColor, b.textColor) && colour(a.backColor, b.backColor) ? 4 : 0) +
                    (a.countryCode == b.countryCode ? 20 : 0) +
                    (a.countryCode == b.countryCode && a.regionCode == b.regionCode ? 10 : 0) +
                    (a.level == b.level ? 2 : 0) + 10 * text(a.longName, b.longName) +
                    10 * text(a.shortName, b.shortName) + 10 * text(a.coach, b.coach);
    // Rounded to float before each comparison, since the scores are expected to be equal to the
    // last bit.
    const auto score = [&points] { return static_cast<float>(points / 136); };
    // 70 points are still to come: 15 for the logo, 15 for the shirt and 40 for the squad. If even
    // all of them could not reach the bound, the score so far is the result, and the quick version
    // has to return that same unfinished score.
    if (score() < SIMILARITY_SEARCH - static_cast<float>(70.0 / 136)) {
        return score();
    }
    points += Pictures::HaveSamePixels(a.Logo(), b.Logo()) ? 15 : 0;
    // With the logo settled, 55 points are left; after the shirt it is the squad's 40.
    if (score() < SIMILARITY_SEARCH - static_cast<float>(55.0 / 136)) {
        return score();
    }
    // If either club uses the standard shirt, both must, and the pictures are not compared.
    const bool sameShirt = a.usesStandardShirt || b.usesStandardShirt ? a.usesStandardShirt && b.usesStandardShirt
                                                                      : Pictures::HaveSamePixels(a.Shirt(), b.Shirt());
    points += sameShirt ? 15 : 0;
    if (score() < SIMILARITY_SEARCH - static_cast<float>(40.0 / 136)) {
        return score();
    }
    // How well the players of x are found again in y, from 0 to 1. Each player of x takes the best
    // partner, and a player of y may be partner to several. An empty squad on either side gives 0,
    // even if both are empty.
    const auto oneWay = [&text](const DbTeam& x, const DbTeam& y) {
        if (x.players.empty() || y.players.empty()) {
            return 0.0;
        }
        double sum = 0;
        for (const DbPlayer& p : x.players) {
            double best = 0;
            std::vector<const DbPlayer*> candidates;
            for (const DbPlayer& q : y.players) {
                const double name = text(p.name, q.name);
                // All players of exactly the same name stay in the running, and their other data
                // decide between them. With names that are merely similar, the first of the most
                // similar is the single candidate.
                if (name >= 1) {
                    // The first exact name pushes out the similar one found before it.
                    if (best < 1) {
                        candidates.clear();
                    }
                    candidates.push_back(&q);
                    best = name;
                } else if (name > best) {
                    candidates = {&q};
                    best = name;
                }
            }
            double most = 0;
            for (const DbPlayer* c : candidates) {
                // At most 100 points a player: 46 for the name, 30 for the country, 20 for the
                // position and 2 each for star and behaviour.
                most = std::max(most, 46 * best + (p.isStar == c->isStar ? 2 : 0) +
                                          (p.countryCode == c->countryCode ? 30 : 0) +
                                          (p.position == c->position ? 20 : 0) + (p.behaviour == c->behaviour ? 2 : 0));
            }
            sum += most;
        }
        return sum / static_cast<double>(x.players.size()) / 100;
    };
    // The worse direction counts, so additional players cost points whichever squad has them: 20
    // players against the same 20 and a stranger give 20/21.
    points += 40 * std::min(oneWay(a, b), oneWay(b, a));
    return score();
}

/// The same image in other bytes.
std::vector<std::uint8_t> Repacked(std::string_view png) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Decodes the image and writes it again with another compression, so that comparing bytes
    // would call the two different while their pixels agree.
    QImage::fromData(QByteArrayView(png.data(), std::ssize(png))).save(&buffer, "PNG", 100);
    return {bytes.begin(), bytes.end()};
}

/// No logo, a club's own, and the same image in other bytes.
std::vector<std::vector<std::uint8_t>> LogoPool(const DbTeam& club) {
    const std::string_view png = club.Logo().Encoded();
    return {{}, {png.begin(), png.end()}, Repacked(png)};
}

/// Clubs of one country whose names, logos and squads are drawn from small pools, so that many pairs are alike.
std::vector<DbTeam> Lookalikes(const DbTeam& model, int count, std::mt19937& random,
                               const std::vector<std::vector<std::uint8_t>>& logos) {
    const std::vector<std::string> names{"Ana Lima",   "Ana Lina", "Bo Berg", "Bo Borg", "Cid", "Cida", "Dario Dias",
                                         "Dario Diaz", "Ed",       "Eddy",    "Fé",      "Fe",  ""};
    std::vector<DbTeam> clubs;
    for (int i = 0; i < count; ++i) {
        DbTeam club = model;
        // A thousand numbers for all clubs, so some IDs occur more than once and some incoming
        // clubs meet their own ID by chance.
        club.teamID = "club" + std::to_string(random() % 1000);
        club.shortName = names[random() % names.size()];
        club.longName = club.shortName + " FC";
        club.coach = names[random() % names.size()];
        club.level = static_cast<int>(random() % 2);
        club.usesStandardShirt = random() % 4 != 0;
        club.savedLogoBytes = logos[random() % logos.size()];
        // Up to six players and sometimes none, so that empty squads are compared too.
        club.players.resize(random() % 7);
        for (DbPlayer& player : club.players) {
            player.name = names[random() % names.size()];
            player.isStar = random() % 2 == 0;
            player.countryCode = random() % 3 == 0 ? "" : "ENG";
            player.position = static_cast<PlayerPosition>(random() % 3);
        }
        clubs.push_back(std::move(club));
    }
    return clubs;
}

TEST_F(ImportRules, TheSearchFindsWhatThePlainRulesFindOnThreadsAndInFrames) {
    std::mt19937 random(11);
    DbTeam model = first;
    // Former IDs would be copied into every club and could tie them all together, leaving nothing
    // to search for.
    model.previousTeamIDs.clear();
    const std::vector<std::vector<std::uint8_t>> logos = LogoPool(first);
    // The logo pool is of use only if the repacked image really has other bytes.
    ASSERT_NE(logos[1], logos[2]);
    using Arrange = std::function<void(std::vector<DbTeam> & local, std::vector<DbTeam> & incoming)>;
    // Many incoming clubs, some of which the local database has already: a search each.
    const Arrange someKnown = [&random](std::vector<DbTeam>& local, std::vector<DbTeam>& incoming) {
        for (int i = 0; i < 8; ++i) {
            incoming.push_back(local[random() % local.size()]);  // Same, or an ID that is there already.
        }
    };
    const std::vector<std::tuple<int, int, Arrange>> cases{
        {25, 40, someKnown},
        {25, 40, someKnown},
        {25, 40, someKnown},
        // A club or two against many: each search goes in parts. A best score shared far apart, by a club alone,
        // whose local clubs are made ready for the one measure.
        {1000, 0,
         [](std::vector<DbTeam>& local, std::vector<DbTeam>& incoming) {
             local[100].coach = "Coach of 100";
             // The stranger differs from clubs 100 and 700 in its level alone, so both get the
             // same best score and the earlier place has to win.
             local[700] = Renumbered(local[100], "twin of 100");
             incoming.push_back(Changed(Renumbered(local[100], "stranger"), [](DbTeam& c) { c.level = 7; }));
         }},
        // A score of 1 far on, whose first place is farther on still, beside another club.
        {1000, 1,
         [](std::vector<DbTeam>& local, std::vector<DbTeam>& incoming) {
             local[800].coach = "Coach of 800";
             // Clubs 300 and 800 both equal the incoming one. A part of the search that finds 800
             // first must not keep 300 from being the answer.
             local[300] = Renumbered(local[800], "twin of 800");
             incoming.push_back(Renumbered(local[800], "copy"));
         }},
        // The first club with the identity, though a club without it earlier on equals the incoming one.
        {1000, 0,
         [](std::vector<DbTeam>& local, std::vector<DbTeam>& incoming) {
             // Club 600 has the ID but another coach, while club 50 equals the incoming one under
             // a foreign ID. Identity goes before likeness, so the result is an update.
             incoming.push_back(Changed(local[600], [](DbTeam& c) { c.coach = "#"; }));
             local[50] = Renumbered(incoming.back(), "twin");
         }},
    };
    for (std::size_t row = 0; row < cases.size(); ++row) {
        const auto& [localCount, incomingCount, arrange] = cases[row];
        clubs = Lookalikes(model, localCount, random, logos);
        std::vector<DbTeam> incoming = Lookalikes(model, incomingCount, random, logos);
        arrange(clubs, incoming);
        std::vector<DbTeam> sorted = incoming;
        // The matcher's own order, so that resolution k belongs to sorted[k].
        std::ranges::stable_sort(sorted, Text::Precedes, &DbTeam::shortName);
        std::vector<std::vector<int>> bestOnes(sorted.size());
        // Once on threads and once in the frames; the expected result is worked out anew for each
        // and must be the same.
        for (const int threads : {BackgroundWork::ThreadsOfThisMachine(), 0}) {
            matcher.threads = threads;
            matcher.stepsPerFrame = 50;
            // Match adds to the list, and the check for rising values is meant for a single run.
            progress.clear();
            Match(incoming);
            ASSERT_EQ(matcher.teamsResolution.size(), sorted.size());
            for (std::size_t k = 0; k < sorted.size(); ++k) {
                const TeamsResolution& found = matcher.teamsResolution[k];
                const DbTeam& club = sorted[k];
                // The first club of the same country with the same ID or a link by former IDs ends
                // the search, whatever its score.
                const auto same = std::ranges::find_if(clubs, [&](const DbTeam& own) {
                    return own.countryCode == club.countryCode && (own.teamID == club.teamID || own.IsLinkedTo(club));
                });
                int best = -1;
                float bestScore = 0;
                if (same != clubs.end()) {
                    best = static_cast<int>(same - clubs.begin());
                    // Found by identity, the club is marked -1 if nothing differs and 1 if
                    // something does.
                    bestScore = PlainSimilarity(club, *same) == 1 ? -1 : 1;
                } else {
                    bestOnes[k].clear();
                    // A score of 1 cannot be bettered, so the first club that has it ends the
                    // loop.
                    for (int i = 0; i < std::ssize(clubs) && bestScore != -1; ++i) {
                        const float score = PlainSimilarity(club, clubs[i]);
                        if (score == 1) {
                            // An equal club without a common ID is marked -1 as well.
                            best = i, bestScore = -1;
                        } else if (score > bestScore) {
                            // Only a higher score replaces the best, so of several equal ones the
                            // first stays. bestOnes gathers them all, to prove later that the tie
                            // was there.
                            best = i, bestScore = score;
                            bestOnes[k].clear();
                        }
                        if (score == bestScore || score == 1) {
                            bestOnes[k].push_back(i);
                        }
                    }
                }
                EXPECT_EQ(found.similarity, bestScore) << row << " " << threads << " " << k;
                // A best score below the search bound still stands in the resolution, but names no
                // local club.
                EXPECT_EQ(found.teamsIndex, bestScore < SIMILARITY_SEARCH && bestScore > 0 ? -1 : best)
                    << row << " " << threads << " " << k;
                EXPECT_EQ(store.teamsUpdate.AllTeams[found.teamsUpdateIndex].shortName, club.shortName);
            }
            EXPECT_TRUE(std::ranges::is_sorted(progress)) << row;
        }
        // The cases are what they claim to be.
        const auto resolutionOf = [this](const std::string& id) {
            return *std::ranges::find_if(matcher.teamsResolution, [&](const TeamsResolution& resolution) {
                return store.teamsUpdate.AllTeams[resolution.teamsUpdateIndex].teamID == id;
            });
        };
        if (row == 3) {
            // The tie this case is about really came about, and no third club shares it.
            EXPECT_THAT(bestOnes[0], ElementsAre(100, 700));
            // In frames, the long search shows how far it has come.
            EXPECT_GT(std::set<float>(progress.begin(), progress.end()).size(), 20U);
        }
        if (row == 4) {
            EXPECT_EQ(resolutionOf("copy").status, Status::Same);
            EXPECT_EQ(resolutionOf("copy").teamsIndex, 300);
        }
        if (row == 5) {
            EXPECT_EQ(matcher.teamsResolution[0].status, Status::Updated);
        }
    }
}

TEST_F(ImportRules, SearchesThatGoThroughTheClubsTogetherFindWhatEachFindsAlone) {
    std::mt19937 random(5);
    DbTeam model = first;
    model.previousTeamIDs.clear();
    const std::vector<std::vector<std::uint8_t>> logos = LogoPool(first);
    clubs = Lookalikes(model, 300, random, logos);
    std::vector<DbTeam> incoming = Lookalikes(model, 24, random, logos);
    for (int i = 0; i < 24; ++i) {
        // Copies under new IDs score 1 at scattered places, which ends their searches there and, where a whole group
        // has ended, the group's pass.
        incoming.push_back(Renumbered(clubs[random() % clubs.size()], "copy " + std::to_string(i)));
    }
    for (int i = 0; i < 6; ++i) {
        incoming.push_back(clubs[random() % clubs.size()]);  // An identity: a search of its own.
    }
    // The same order as the matcher's, so that the results of single runs can be compared by
    // index.
    std::vector<DbTeam> sorted = incoming;
    std::ranges::stable_sort(sorted, Text::Precedes, &DbTeam::shortName);
    std::vector<TeamsResolution> alone;
    for (const DbTeam& club : sorted) {
        // One club at a time, so no other search can influence it. Matching leaves the local clubs
        // as they are, so all these runs see the same list.
        Match({club});
        ASSERT_EQ(matcher.teamsResolution.size(), 1U);
        alone.push_back(matcher.teamsResolution[0]);
    }
    // Groups of three searches, each gone through in parts side by side, or a few steps a frame.
    matcher.searchesAGroup = 3;
    for (const int threads : {16, 0}) {
        matcher.threads = threads;
        matcher.stepsPerFrame = 50;
        Match(incoming);
        ASSERT_EQ(matcher.teamsResolution.size(), sorted.size());
        for (std::size_t k = 0; k < sorted.size(); ++k) {
            const TeamsResolution& found = matcher.teamsResolution[k];
            EXPECT_EQ(found.status, alone[k].status) << threads << " " << k;
            EXPECT_EQ(found.teamsIndex, alone[k].teamsIndex) << threads << " " << k;
            EXPECT_EQ(found.similarity, alone[k].similarity) << threads << " " << k;
            EXPECT_EQ(store.teamsUpdate.AllTeams[found.teamsUpdateIndex].shortName, sorted[k].shortName);
        }
    }
    // The copies alone give 24 equal clubs. Without them the ending of searches in the middle of a
    // group would not be tested.
    EXPECT_GT(std::ranges::count(alone, Status::Same, &TeamsResolution::status), 20);
}

TEST_F(ImportRules, AHugeSquadIsComparedAFewStepsAFrame) {
    DbTeam huge = Renumbered(first, "huge");
    huge.players.resize(60);
    // Sixty names of 400 to 459 units, each of one repeated letter, so that comparing the squads
    // takes many times a frame's share.
    for (std::size_t i = 0; i < huge.players.size(); ++i) {
        huge.players[i].name = std::string(400 + i, static_cast<char>('a' + i % 26));
    }
    clubs[0] = huge;
    DbTeam theirs = huge;
    // One name differs by a single unit, so the whole squad has to be compared to tell the club
    // from the local one.
    theirs.players[7].name += "b";
    matcher.threads = 0;
    matcher.stepsPerFrame = 20'000;
    // The most that one measure of two names takes, on top of the frame's share.
    const std::int64_t mostPerStep = matcher.stepsPerFrame + 500 / 64 * 500 + 1000;
    store.teamsUpdate.AllTeams = {theirs};
    const RoutineHandle running = store.routines.Start(matcher.SolveConflicts([](float) {}));
    int frames = 0;
    // Some work may be done when the routine starts, before any step of the clock, hence one share
    // more than there were frames.
    for (std::int64_t worked = matcher.stepsWorkedInFrames; running.IsRunning(); ++frames) {
        EXPECT_LE(worked, (frames + 1) * mostPerStep);
        services.clock.Step();
        // The bound holds for every single frame, so one long frame cannot hide behind short ones.
        EXPECT_LE(matcher.stepsWorkedInFrames - worked, mostPerStep);
        worked = matcher.stepsWorkedInFrames;
    }
    // Proves that the work was spread out at all; within a few frames the bounds above would say
    // little.
    EXPECT_GT(frames, 20);
    ASSERT_EQ(matcher.teamsResolution.size(), 1U);
    EXPECT_EQ(matcher.teamsResolution[0].status, Status::Updated);
}

TEST_F(ImportRules, AStoppedRunLeavesNoResolutionsAndTheIncomingClubsAsTheyWere) {
    // An earlier run that succeeded, so that there are results which the stopped one has to clear
    // away.
    Match({first});
    std::vector<DbTeam> incoming(30, last);
    for (std::size_t i = 0; i < incoming.size(); ++i) {
        // Named "30" down to "1", so any sorting that remained would show in the order of the
        // names.
        incoming[i].shortName = std::to_string(incoming.size() - i);
    }
    store.teamsUpdate.AllTeams = incoming;
    matcher.threads = 0;
    matcher.stepsPerFrame = 1;
    const RoutineHandle running = store.routines.Start(matcher.SolveConflicts([](float) {}));
    services.clock.Step();
    ASSERT_TRUE(running.IsRunning());
    matcher.Stop();
    // Stop is a request: the routine notices it when it goes on, so the clock is stepped until it
    // has ended.
    while (running.IsRunning()) {
        services.clock.Step();
    }
    EXPECT_TRUE(matcher.WasStopped());
    EXPECT_THAT(matcher.teamsResolution, IsEmpty());
    EXPECT_THAT(matcher.sameTeamIDs, IsEmpty());
    const auto names = [](const std::vector<DbTeam>& teams) {
        std::vector<std::string> shortNames;
        std::ranges::transform(teams, std::back_inserter(shortNames), &DbTeam::shortName);
        return shortNames;
    };
    // The order is the one from before the run, although a finished run would have sorted the
    // clubs.
    EXPECT_EQ(names(store.teamsUpdate.AllTeams), names(incoming));
}

TEST_F(ImportRules, AnApplicationUpdateKeepsTheClubItStillHasFromALookAlike) {
    const DbTeam lookAlike = Changed(first, [](DbTeam& c) { c.teamID = "alike", c.coach = "New Coach"; });
    store.isAppUpdate = true;
    Match({first, lookAlike});
    // The unchanged club is dropped from the update, and the one resolution left is the
    // look-alike's, which points to that club's place.
    ASSERT_EQ(matcher.teamsResolution.size(), 1U);
    ASSERT_EQ(matcher.teamsResolution[0].teamsIndex, 0);
    review.SetTicked(ImportReview::Scope(), true);
    Apply();

    // The update still contains the local club, so the look-alike may not replace it and is added
    // as the thirteenth. In a shared file, with the same two clubs, it would take the place.
    EXPECT_EQ(Local(first.teamID).coach, first.coach);
    EXPECT_EQ(Local("alike").coach, "New Coach");
    EXPECT_EQ(clubs.size(), 13U);
}

}  // namespace
