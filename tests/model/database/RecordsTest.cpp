/*
 * Tests the database records and the code that loads, counts and lists them: when a club is valid,
 * how former IDs are kept and searched, how the counters are redone, where logos and shirts come
 * from, and what the geography loaders accept. Most tests change clubs of a small world in place
 * and then ask the store about them. The picture and loader tests need no store and work on images
 * and CSV texts made on the spot.
 */
#include <set>

#include <QBuffer>
#include <QImage>
#include <gmock/gmock.h>

#include "model/database/GeographyLoaders.h"
#include "model/database/LoadAndSavingTeams.h"
#include "model/database/LoadLogosAndShirts.h"
#include "model/database/TeamsRecount.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "support/LogCapture.h"
#include "support/SmallWorld.h"
#include "support/TestServices.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct DatabaseRecords : testing::Test {
    TestServices services;
    LoadAndSavingTeams store{services.application.folders.data, SmallWorld({"ENG", "BRA"}, 8)};
    // Refers to the list inside the store, so it must be declared after it, and what a test
    // changes here the store sees at once. The world starts with 2 * 8 = 16 clubs.
    std::vector<DbTeam>& clubs = store.teams.AllTeams;
};

TEST_F(DatabaseRecords, AClubNeedsAnIdentityALevelAndASquad) {
    const auto squad = [](std::size_t keepers, std::size_t others) {
        return [=](DbTeam& club) {
            club.players.assign(keepers, {"K", false, PlayerPosition::Keeper, PlayerBehaviour::Standard, ""});
            // assign has dropped the old squad and left only keepers; resize adds strikers until
            // the total is reached.
            club.players.resize(keepers + others, {"S", false, PlayerPosition::Striker, PlayerBehaviour::Standard, ""});
        };
    };
    // The squads mark the limits from both sides: 14 players pass and 13 fail, 50 pass and 51
    // fail, 1 and 4 keepers pass, 0 and 5 fail. Levels 0 and 100 are both out of range.
    const std::vector<std::pair<std::function<void(DbTeam&)>, bool>> cases{
        {squad(1, 13), true},
        {squad(4, 10), true},
        {squad(1, 49), true},
        {squad(1, 12), false},
        {squad(1, 50), false},
        {squad(0, 14), false},
        {squad(5, 9), false},
        {[](DbTeam& club) { club.teamID = "0"; }, false},
        {[](DbTeam& club) { club.coach = ""; }, false},
        {[](DbTeam& club) { club.countryCode = "EN"; }, false},
        {[](DbTeam& club) { club.level = 0; }, false},
        {[](DbTeam& club) { club.level = 100; }, false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // A fresh copy per case, so that one fault does not carry over to the next.
        DbTeam club = clubs[0];
        cases[i].first(club);
        EXPECT_EQ(club.IsTeamValid(), cases[i].second) << "case " << i;
    }
}

/// A full history keeps where the club came from and its newest IDs, whether they come one by one or all at once.
TEST_F(DatabaseRecords, AFullHistoryKeepsItsFirstIdAndTheNewest) {
    constexpr std::size_t MOST = DbTeam::PREVIOUS_TEAM_IDS_MAX;
    const auto ids = [](const char* prefix, std::size_t count) {
        std::vector<std::string> made;
        for (std::size_t i = 0; i < count; ++i) {
            made.push_back(fmt::format("{} {}", prefix, i));
        }
        return made;
    };
    struct Case {
        std::vector<std::string> history;
        std::string id;
        std::vector<std::string> formerIDs;
        std::size_t size;
        const char* second;  ///< The oldest ID after the first that stays.
        const char* last;
    };
    // When the list overflows, IDs are dropped from the second place on. In the first case "old 0"
    // stays, "old 1" goes and "new" is added at the end. In the second the ID is already known and
    // nothing changes. In the third 999 IDs gain two new ones, as "old 3" is known, which is one
    // too many. In the last, "left out" stays because the history already had it, but it is not
    // added again.
    const std::vector<Case> cases{
        {ids("old", MOST), "new", {}, MOST, "old 2", "new"},
        {ids("old", MOST), "old 5", {}, MOST, "old 1", "old 999"},
        {ids("old", MOST - 1), "new", {"old 3", "newer"}, MOST, "old 2", "newer"},
        {ids("old", 1), "new", ids("other", MOST), MOST, "other 1", "other 999"},
        {{}, "new", ids("other", MOST), MOST, "other 1", "other 999"},
        {ids("old", MOST), "new", ids("other", MOST), MOST, "other 1", "other 999"},
        {{"left out"}, "new", {"left out", "kept"}, 3, "new", "kept"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        DbTeam club = clubs[0];
        club.previousTeamIDs = cases[i].history;
        // With an empty history the ID handed over becomes the first one and is kept from then on.
        const std::string first = club.previousTeamIDs.empty() ? cases[i].id : club.previousTeamIDs[0];
        club.RememberTeamIDs(cases[i].id, cases[i].formerIDs, "left out");
        ASSERT_EQ(club.previousTeamIDs.size(), cases[i].size) << i;
        EXPECT_EQ(club.previousTeamIDs[0], first) << i;
        EXPECT_EQ(club.previousTeamIDs[1], cases[i].second) << i;
        EXPECT_EQ(club.previousTeamIDs.back(), cases[i].last) << i;
        // A set of the same size proves that no ID is in the history twice.
        EXPECT_EQ(std::set(club.previousTeamIDs.begin(), club.previousTeamIDs.end()).size(), cases[i].size) << i;
    }
    DbTeam club = clubs[0];
    club.previousTeamIDs = ids("old", MOST);
    // Each new ID sends the former one into the full history and pushes out the second oldest, so
    // after three rounds "old 1" to "old 3" are gone.
    for (int renumbering = 0; renumbering < 3; ++renumbering) {
        club.TakeNewTeamID();
    }
    EXPECT_EQ(club.previousTeamIDs.size(), MOST);
    EXPECT_EQ(club.previousTeamIDs[1], "old 4");
}

TEST_F(DatabaseRecords, ACurrentIdIsFoundBeforeAFormerOne) {
    // Club 0 comes earlier in the list and has club 3's ID as a former one, so a search that took
    // the first match of either kind would return 0.
    clubs[0].previousTeamIDs = {clubs[3].teamID, "gone"};

    EXPECT_EQ(store.teams.FindTeamIndex(clubs[3].teamID), 3);
    EXPECT_EQ(store.teams.FindTeamIndex("gone"), 0);
    // Only FindTeamIndex looks at former IDs. The ID is free for use again, and GetTeamByID
    // returns an empty record for it.
    EXPECT_FALSE(store.teams.AlreadyHasThisTeamID("gone"));
    EXPECT_EQ(store.teams.GetTeamByID("gone").shortName, "");
}

TEST_F(DatabaseRecords, ARecountInSlicesGivesWhatTheOneAtOnceGivesAndChangesTheCountersOnlyAtTheEnd) {
    // Enough clubs for several steps, some invalid, some without a region, one of an unknown country.
    while (clubs.size() < 2 * TeamsRecount::CLUBS_A_STEP + 5) {
        DbTeam copy = clubs[clubs.size() % 16];
        // The copies need IDs of their own, or they would be the same club to a search by ID.
        copy.teamID = Random::NewGuid();
        clubs.push_back(std::move(copy));
    }
    for (std::size_t i = 0; i < clubs.size(); i += 7) {
        clubs[i].players.resize(i % 2 == 0 ? 3 : clubs[i].players.size());
        clubs[i].regionCode = i % 3 == 0 ? "" : clubs[i].regionCode;
        // With an odd index the squad is unchanged, so the flipped flag is wrong and the recount
        // has something to put right.
        clubs[i].isTeamValid = !clubs[i].isTeamValid;
    }
    clubs[4].countryCode = "??";
    // Each former ID counts as a club, since the club's shirt is looked for under it: a long history takes a step
    // alone.
    clubs[0].previousTeamIDs.assign(TeamsRecount::CLUBS_A_STEP, "former");
    // Takes all counters of countries and regions as one value, so that a single comparison covers
    // them.
    const auto counters = [this] {
        std::vector<std::tuple<int, int, bool>> all;
        for (const DbCountry& country : store.countries.allCountries) {
            all.emplace_back(country.numberOfTeams, country.numberOfTeamsValid, country.hasInvalidTeams);
            for (const DbRegion& region : country.regions) {
                all.emplace_back(region.numberOfTeams, region.numberOfTeamsValid, region.hasInvalidTeams);
            }
        }
        return all;
    };
    const auto flags = [this] {
        std::vector<std::pair<bool, bool>> all;
        for (const DbTeam& club : clubs) {
            all.emplace_back(club.isTeamValid, club.usesStandardShirt);
        }
        return all;
    };
    const LogCapture log;
    const auto before = counters();
    int steps = 0;
    {
        TeamsRecount recount(store.teams, store.countries);
        for (; recount.Step(); ++steps) {
            // While steps remain, the counters must still be the old ones; a reader between two
            // steps never sees half a count.
            EXPECT_EQ(counters(), before);
        }
    }
    // Club 0 takes a step alone and two steps take CLUBS_A_STEP clubs each. The four clubs left
    // are done in the call that returns false, which the loop does not count.
    EXPECT_EQ(steps, 3);
    const auto sliced = std::pair(counters(), flags());
    // Without a change the comparison below would prove nothing.
    EXPECT_NE(sliced.first, before);

    // The flags come first, since the numbers of valid clubs are counted from them.
    store.RedoValidTeamFlags(false);
    store.RedoNumberOfTeams(false);
    EXPECT_EQ(std::pair(counters(), flags()), sliced);
}

TEST_F(DatabaseRecords, ClubsWithoutAKnownRegionAreListedUnderTheOtherRegion) {
    const int brazil = store.countries.FindCountryIndex("BRA");
    // Region -1 asks for the clubs of all regions. The entries carry the index into the full list,
    // through which the records themselves are changed.
    const auto brazilians = store.teams.GetTeamsSorted(brazil, -1, true);
    DbTeam& best = clubs[brazilians.front().index];
    DbTeam& worst = clubs[brazilians.back().index];
    best.regionCode = "";
    best.shortName = "Beta";
    worst.regionCode = "??";
    worst.shortName = "alpha";
    // Without players the club becomes invalid, which gives the counters two clubs, one valid, and
    // the mark for invalid ones.
    worst.players.clear();
    // Until this call the counters of the region do not know about the changes.
    store.CommitTeams();

    const DbRegion& other = *store.countries.RegionAt(brazil, 0);
    EXPECT_EQ(other.fullName, "...");
    EXPECT_EQ(std::tuple(other.numberOfTeams, other.numberOfTeamsValid, other.hasInvalidTeams), std::tuple(2, 1, true));
    // By name "alpha" comes before "Beta", so case is ignored; in plain byte order the capital
    // would come first. The other order puts the better club first.
    EXPECT_EQ(store.teams.GetTeamsSorted(brazil, 0, false).at(0).shortName, "alpha");
    EXPECT_EQ(store.teams.GetTeamsSorted(brazil, 0, true).at(0).shortName, "Beta");
    const auto countries = store.countries.GetCountriesSorted(false);
    ASSERT_EQ(countries.size(), 2U);
    EXPECT_EQ(countries[0].name, "Brazil");
    EXPECT_TRUE(Resources::Read(other.Flag()));
    // Even an unknown country code must lead to a picture that can be read.
    EXPECT_TRUE(Resources::Read(store.countries.FindFlagByCountryCode("??")));
}

TEST_F(DatabaseRecords, PicturesFollowAClubsIdsAndASavedLogoComesFirst) {
    // Not every club has a shirt of its own, and the comparison of shirts below needs one that
    // does.
    const DbTeam builtIn = *std::ranges::find_if(clubs, &DbTeam::HasShirtFile);
    DbTeam club = builtIn;
    club.teamID = "new";
    EXPECT_FALSE(club.Logo());
    EXPECT_EQ(club.GetLogoOrShirt(), LoadLogosAndShirts::StandardShirt());
    EXPECT_EQ(club.GetLogoOrShirtColor(), club.backColor);

    // The former IDs are tried in turn: "other" has no pictures, so the second one supplies them.
    club.previousTeamIDs = {"other", builtIn.teamID};
    EXPECT_EQ(club.Shirt(), builtIn.Shirt());
    ASSERT_EQ(club.Logo(), builtIn.Logo());

    const std::string_view png = builtIn.Logo().Encoded();
    club.savedLogoBytes.assign(png.begin(), png.end());
    EXPECT_EQ(club.Logo().bytes, club.savedLogoBytes);
    // Equal serials mean the same stored bytes; comparing the content would not notice a copy.
    EXPECT_EQ(club.Logo().bytes.Serial(), club.savedLogoBytes.Serial()) << "the club's own bytes, not a copy";
    EXPECT_TRUE(Pictures::HaveSamePixels(club.Logo(), builtIn.Logo()));
    EXPECT_FALSE(Pictures::HaveSamePixels(club.Logo(), clubs.back().Logo()));

    // A damaged file shows as a logo until a decode beside the frames has found it damaged.
    club.savedLogoBytes.resize(40);
    EXPECT_EQ(club.Logo().bytes, club.savedLogoBytes);
    EXPECT_FALSE(Pictures::Decodes(club.savedLogoBytes));
    EXPECT_EQ(club.Logo(), builtIn.Logo());

    // So does a large one, whose content the frame never reads: what a decode of any copy found is known to all,
    // until the bytes change.
    club.savedLogoBytes.resize(std::size_t{2} << 20, 0x5A);
    EXPECT_EQ(club.Logo().bytes, club.savedLogoBytes);
    const DbTeam copy = club;
    // Decodes the copy's bytes, yet the original club must know the result too.
    EXPECT_FALSE(Pictures::Decodes(copy.savedLogoBytes));
    EXPECT_EQ(club.Logo(), builtIn.Logo());
    // One byte less makes this new content that has not been judged, so it shows again, while the
    // copy keeps the old bytes and their verdict.
    club.savedLogoBytes.pop_back();
    EXPECT_EQ(club.Logo().bytes, club.savedLogoBytes);
    EXPECT_EQ(copy.Logo(), builtIn.Logo());
}

/// An image file of these pixels, packed as tightly or as loosely as asked.
std::string PngOf(const QImage& image, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer writes into bytes and must be open before the image is saved. The format is named
    // because there is no file name to tell it from.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG", quality);
    return bytes.toStdString();
}

TEST(Pictures, AreEqualByTheirSizeAndPixelsWhateverTheirBytes) {
    // Also wider than any image is decoded, where only a difference that shows at crest size counts.
    for (const int width : {40, Pictures::MAX_SIDE + 100}) {
        QImage image(width, 8, QImage::Format_RGBA8888);
        image.fill(QColor(10, 120, 200));
        QImage changed = image;
        // Half a row is changed, enough to remain visible when the wide image is scaled down.
        for (int x = 0; x < width / 2; ++x) {
            changed.setPixelColor(x, 3, QColor(200, 20, 10));
        }
        const std::string packed = PngOf(image, 0);
        const std::string loose = PngOf(image, 100);
        // If both files had the same bytes, the next check would not show that pixels are
        // compared.
        ASSERT_NE(packed, loose);
        EXPECT_TRUE(Pictures::HaveSamePixels(packed, loose)) << width;
        EXPECT_FALSE(Pictures::HaveSamePixels(packed, PngOf(changed, 100))) << width;
        // One column less is a different picture even if all the pixels it has are equal.
        EXPECT_FALSE(Pictures::HaveSamePixels(packed, PngOf(image.copy(0, 0, width - 1, 8), 100))) << width;
        EXPECT_FALSE(Pictures::HaveSamePixels(packed, "")) << width;
    }
    QImage small(40, 8, QImage::Format_RGBA8888);
    small.fill(QColor(10, 120, 200));
    QImage dot = small;
    // One step of green in one pixel is enough here, since an image this small is compared at full
    // size.
    dot.setPixelColor(20, 3, QColor(10, 121, 200));
    EXPECT_FALSE(Pictures::HaveSamePixels(PngOf(small, 0), PngOf(dot, 0)));
}

TEST(GeographyLoaders, LinkWhatIsSoundAndPassOverTheRest) {
    LogCapture log;
    // The name loses its leading blank and the carriage return. The row "short" lacks a field and
    // is passed over without a word, while federation E names the unknown confederation XX and is
    // logged.
    DbConfederations confederations =
        LoadConfederations{"code,name\nEU, Europe\r\nshort\n", "a,b,c\nEU,W,West\nXX,E,East"}.LoadEverything();
    const DbCountries countries =
        LoadCountries{
            "a,b,c,d,e\nAA,,STATE,1,0,1,EU,W\nBB,,,0,0,0,EU,W\nCC,,,0,0,0,EU\n"
            "DD,,,0,0,0,EU,E",
            "a,b,c,d\nBB,B1,One,Cup\nAA,A1,North,League\nZZ,Z1,No,No",
            {"Flag AA.png", "Flag AA_A1.png", "Flag BB_B1_old.png"}}
            .LoadEverything(confederations);

    // CC lacks its last field and DD names federation E, which was not loaded, so only AA and BB
    // remain.
    ASSERT_EQ(countries.allCountries.size(), 2U);
    EXPECT_EQ(confederations.allConfederations.at(0).name, "Europe");
    EXPECT_THAT(confederations.allConfederations[0].regionalFederations.at(0).countryCodes, ElementsAre("AA", "BB"));
    EXPECT_EQ(countries.FindRegionIndex(0, "A1"), 1);
    // Index 0 means that no such region was found. BB's row has neither the STATE nor the ones of
    // AA's, and B1 is not linked to it.
    EXPECT_EQ(countries.FindRegionIndex(1, "B1"), 0);
    EXPECT_EQ(countries.FindFlagByRegionCode(0, "A1"), "Flags/Flag AA_A1.png");
    EXPECT_EQ(countries.FindFlagByCountryCode("BB"), "Flags/Flag BB_B1_old.png");
    EXPECT_EQ(countries.FindFlagByRegionCode(1, "B1"), countries.defaultRegionFlag);
    // CC, "short" and B1 leave no line. Take also empties the log, so the check below starts
    // afresh.
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("XX"), HasSubstr("DD"), HasSubstr("ZZ")));

    // A header with too few columns makes the whole file fail, not just a row. The outer
    // parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_FALSE((LoadConfederations{"code\nEU,Europe", "a,b,c"}.LoadEverything().saved));
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("confederations.csv")));
}

}  // namespace
