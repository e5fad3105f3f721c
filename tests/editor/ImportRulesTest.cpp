#include <numeric>
#include <random>

#include <gmock/gmock.h>

#include "editor/import/DuplicateTeamsCleaner.h"
#include "editor/import/ImportReview.h"
#include "editor/import/TeamSimilarity.h"
#include "model/database/LoadAndSavingTeams.h"
#include "platform/Text.h"
#include "support/SmallWorld.h"
#include "support/TestServices.h"

using testing::ElementsAre;
using testing::IsEmpty;
using Status = TeamsResolution::Status;
using Change = std::function<void(DbTeam&)>;

namespace {

struct ImportRules : testing::Test {
    void Run(Routine routine) {
        for (const RoutineHandle running = store.routines.Start(std::move(routine)); running.IsRunning();) {
            services.clock.Step();
        }
    }

    void Match(std::vector<DbTeam> incoming) {
        store.teamsUpdate.AllTeams = std::move(incoming);
        Run(matcher.SolveConflicts([](float percent) { EXPECT_LE(percent, 100); }));
        review.Begin();
    }

    void Apply() {
        Run(review.UpdateSelectedTeams([](float) {}));
    }

    void ImportAll(std::vector<DbTeam> incoming) {
        Match(std::move(incoming));
        review.SetTicked(ImportReview::Scope(), true);
        Apply();
    }

    static DbTeam Changed(DbTeam team, const Change& change) {
        change(team);
        return team;
    }

    /// The same club under an ID that the game has no pictures for.
    static DbTeam Renumbered(DbTeam team, const std::string& id) {
        team.teamID = id;
        return team;
    }

    const DbTeam& Local(const std::string& id) const { return store.teams.GetTeamByID(id); }

    TestServices services;
    LoadAndSavingTeams store{services.application.folders.data, SmallWorld({"ENG", "BRA"}, 6)};
    LoadTeamsConflicts matcher;
    ImportReview review;
    std::vector<DbTeam>& clubs = store.teams.AllTeams;
    const DbTeam first = clubs.front();
    const DbTeam last = clubs.back();
};

TEST_F(ImportRules, TextsAreComparedBySixteenBitUnits) {
    const std::vector<std::tuple<const char*, const char*, double>> cases{
        {"", "", 1},       {"", "a", 0},          {"Alpha", "alpha", 0.8}, {"kitten", "sitting", 4.0 / 7},
        {"Zé", "Ze", 0.5}, {"a😀", "a", 1.0 / 3}, {"Zé", "Ze\u0301", 1}};
    for (const auto& [a, b, similarity] : cases) {
        EXPECT_DOUBLE_EQ(ComparableText(a).SimilarityTo(ComparableText(b)), similarity) << a << " " << b;
        EXPECT_DOUBLE_EQ(ComparableText(b).SimilarityTo(ComparableText(a)), similarity) << a << " " << b;
    }
    // However long a text a file brings, all of it counts.
    const std::string longName(300, 'a');
    EXPECT_DOUBLE_EQ(ComparableText(longName).SimilarityTo(ComparableText(longName + "b")), 1 - 1.0 / 301);
}

/// The whole table of distances, cell by cell: slow, and plainly right.
int TableDistance(const std::u16string& s, const std::u16string& t) {
    std::vector<int> row(t.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (std::size_t i = 1; i <= s.size(); ++i) {
        int diagonal = std::exchange(row[0], static_cast<int>(i));
        for (std::size_t j = 1; j <= t.size(); ++j) {
            diagonal = std::exchange(row[j], std::min({row[j] + 1, row[j - 1] + 1, diagonal + (s[i - 1] != t[j - 1])}));
        }
    }
    return row.back();
}

TEST_F(ImportRules, TheDistanceAgreesWithTheWholeTableAtEveryLength) {
    // Few letters, so that texts share much; the three ideographs have no case and take the table of rare units.
    const std::u16string letters = u"ab\u4E2D\u6587\u5B57";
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
        const std::u16string t =
            round % 3 == 0 ? s.substr(0, s.size() / 2) + text(random() % 70) : text(random() % 200);
        if (s == t || s.empty() || t.empty()) {
            continue;
        }
        const double expected = 1 - TableDistance(s, t) / static_cast<double>(std::max(s.size(), t.size()));
        const ComparableText a(Text::FromUtf16(s));
        const ComparableText b(Text::FromUtf16(t));
        ASSERT_EQ(a.SimilarityTo(b), expected) << s.size() << " " << t.size();
        ASSERT_EQ(b.SimilarityTo(a), expected) << s.size() << " " << t.size();
    }
}

TEST_F(ImportRules, EachDifferenceCostsItsPoints) {
    DbTeam club = Renumbered(first, "plain");
    club.players.resize(20);
    club.players[1].name = club.players[0].name;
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
        EXPECT_EQ(score == 1, lost == 0);
    }
}

TEST_F(ImportRules, AClubIsResolvedByIdVersionEditsAndLikeness) {
    const Change none = [](DbTeam&) {};
    const Change coach = [](DbTeam& c) { c.coach = "#"; };
    const Change edited = [](DbTeam& c) { c.wasEdited = true; };
    const auto version = [](const char* text) { return Change([text](DbTeam& c) { c.teamVersion = text; }); };
    const auto stranger = [](Change change) {
        return Change([change](DbTeam& c) {
            c.teamID = "stranger";
            change(c);
        });
    };
    struct Case {
        bool isAppUpdate;
        Change local;
        Change incoming;
        std::optional<Status> status;  ///< Nothing when the club is dropped from the import.
    };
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
        clubs[0] = Changed(plain, cases[i].local);
        Match({Changed(plain, cases[i].incoming)});
        const auto& found = matcher.teamsResolution;
        EXPECT_EQ(found.empty() ? std::nullopt : std::optional(found[0].status), cases[i].status) << "case " << i;
        EXPECT_EQ(store.teamsUpdate.AllTeams.size(), found.size());
    }
}

TEST_F(ImportRules, TheProgressRisesAndEndsAtAHundred) {
    for (const std::size_t count : {1, 3, 25}) {
        store.teamsUpdate.AllTeams.assign(count, first);
        std::vector<float> shown;
        Run(matcher.SolveConflicts([&shown](float percent) { shown.push_back(percent); }));
        EXPECT_TRUE(std::ranges::is_sorted(shown)) << count;
        EXPECT_EQ(shown.back(), 100) << count;
        EXPECT_EQ(matcher.teamsResolution.size(), count);
    }
}

TEST_F(ImportRules, TheBuiltInWorldHasNoDuplicatesAndMatchesItself) {
    store.teams = LoadAndSavingTeams::BuiltInTeams();
    Match(clubs);

    EXPECT_EQ(std::ranges::count(matcher.teamsResolution, Status::Same, &TeamsResolution::status), std::ssize(clubs));
    EXPECT_THAT(DuplicateTeamsCleaner::FindDuplicates(store.teams, true), IsEmpty());
    clubs.clear();
}

TEST_F(ImportRules, KeepingBothLeavesTheLocalClubAndItsIdAlone) {
    clubs[0].wasEdited = true;
    const DbTeam theirs = Changed(first, [](DbTeam& c) { c.shortName = "AAA"; });
    Match({theirs});
    review.KeepBoth(0);
    review.SetTicked(0, true);
    Apply();

    ASSERT_EQ(clubs.size(), 13U);
    EXPECT_EQ(clubs[0].shortName, "AAA");
    EXPECT_THAT(clubs[0].previousTeamIDs, ElementsAre(first.teamID));
    EXPECT_EQ(Local(first.teamID).shortName, first.shortName);
    Match({theirs});
    EXPECT_EQ(review.LocalTeam(0).teamID, first.teamID);
}

TEST_F(ImportRules, OfTwoClubsForOnePlaceTheOneWithItsIdGetsIt) {
    clubs[0].teamID = "plain";
    const DbTeam lookAlike = Changed(first, [](DbTeam& c) { c.teamID = "alike", c.shortName.insert(0, "A"); });
    const DbTeam update = Changed(first, [](DbTeam& c) { c.teamID = "plain", c.shortName = "ZZZ"; });
    const DbTeam abroad = Changed(last, [](DbTeam& c) { c.countryCode = "ESP", c.shortName = "AAA"; });
    store.teams.appVersion = "old";
    ImportAll({lookAlike, update, abroad});

    ASSERT_EQ(clubs.size(), 14U);
    EXPECT_EQ(Local("plain").shortName, "ZZZ");
    EXPECT_EQ(Local("alike").shortName, lookAlike.shortName);
    EXPECT_EQ(Local(last.teamID).countryCode, last.countryCode);
    EXPECT_FALSE(store.teams.CheckDuplicateTeamIDs());
    EXPECT_EQ(store.teams.appVersion, "old");
}

TEST_F(ImportRules, AnUnchangedCopyLeavesTheTickedLookAlikeItsPlace) {
    const DbTeam lookAlike = Changed(first, [](DbTeam& c) { c.teamID = "alike", c.coach = "New Coach"; });
    Match({first, lookAlike});
    review.SetTicked(ImportReview::Scope(), true);
    EXPECT_THAT(review.Clashes(), IsEmpty());
    Apply();

    EXPECT_EQ(Local("alike").coach, "New Coach");
    EXPECT_THAT(Local("alike").previousTeamIDs, ElementsAre(first.teamID));
    EXPECT_EQ(clubs.size(), 12U);
}

TEST_F(ImportRules, TwoTickedClubsForOnePlaceAreNamedBeforehandAndBothArrive) {
    const DbTeam update = Changed(first, [](DbTeam& c) { c.coach = "Update"; });
    const DbTeam lookAlike = Changed(first, [](DbTeam& c) { c.teamID = "alike", c.coach = "Look-alike"; });
    Match({lookAlike, update});
    review.SetTicked(ImportReview::Scope(), true);
    const std::vector<TeamsMerge::Clash> clashes = review.Clashes();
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
    clubs[0].savedLogoBytes.assign(logo.begin(), logo.end());
    clubs[0].previousTeamIDs = {"ancient"};
    clubs.push_back(Changed(first, [](DbTeam& c) { c.teamID = "older", c.teamVersion = "1"; }));
    clubs.push_back(Changed(first, [](DbTeam& c) { c.teamID = "edited", c.wasEdited = true; }));
    clubs.push_back(Changed(first, [](DbTeam& c) { c.teamID = "newer", c.teamVersion += "0"; }));
    ImportAll({Changed(first, [this](DbTeam& c) { c.teamID = "next", c.previousTeamIDs = {first.teamID}; })});
    ImportAll({Changed(last, [](DbTeam& c) { c.level = 1; })});

    EXPECT_THAT(Local(last.teamID).savedLogoBytes, IsEmpty());
    EXPECT_THAT(Local("next").previousTeamIDs, ElementsAre(first.teamID, "ancient", "older"));
    EXPECT_EQ(Local("next").Logo().Encoded(), logo);
    EXPECT_EQ(clubs.size(), 14U);
}

TEST_F(ImportRules, AnApplicationUpdateRemembersWhichCountriesWereTaken) {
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
    review.SetTicked(review.ResolutionsIn(england).back(), false);
    Apply();
    EXPECT_FALSE(store.HasAppUpdate());
    EXPECT_FALSE(store.teams.isFullyUpdated);

    Match(edition("2"));
    EXPECT_EQ(review.Count(england).ticked, 0);
    EXPECT_EQ(review.Count({}).ticked, 6);
    review.SetTicked(england, true);
    Apply();
    EXPECT_TRUE(store.teams.isFullyUpdated);
}

TEST_F(ImportRules, DuplicatesAreNamesakesOfOneRegionAndTheNewerIsKept) {
    using Pair = DuplicateTeamsCleaner::DuplicatePair;
    const std::string guid = Random::NewGuid();
    const auto club = [](std::string id, std::string version = "1", std::string region = "") {
        return DbTeam{.shortName = "Água", .teamVersion = version, .teamID = id, .regionCode = region};
    };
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

}  // namespace
