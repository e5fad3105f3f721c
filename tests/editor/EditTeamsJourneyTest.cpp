/*
 * Plays the club editor through the driver: the tests prepare clubs in the store, open the editor,
 * press its controls and compare what its lists, badges and files then hold. Clubs changed
 * directly in the store are passed on with CommitTeams before the screen that should show them is
 * opened. EditTeamsSteps holds the game and the shared steps; the fixture adds the test class to
 * it, while the sharing test uses the steps alone, so that one game can end before another starts.
 */
#include <ranges>
#include <span>

#include <QBuffer>
#include <QImage>
#include <gmock/gmock.h>

#include "driver/Journey.h"
#include "editor/IncomingFile.h"
#include "platform/desktop/PictureDecoder.h"
#include "support/TemporaryFolder.h"
#include "ui/ScreenController.h"
#include "ui/quick/SpriteProvider.h"

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

// Asks for the instance at each call instead of keeping it, since tests restart the game or start
// a second one.
LoadAndSavingTeams& Store() {
    return *LoadAndSavingTeams::instance;
}

struct EditTeamsSteps {
    // Gives one field of all rows in the order the list has them, so a test can check the sorting
    // too; an empty list gives an empty vector.
    std::vector<std::string> Column(const std::string& list, const std::string& field) {
        std::vector<std::string> values;
        for (int row = 0; row < game.RowCount(list); ++row) {
            values.push_back(game.RowField(list, row, field));
        }
        return values;
    }

    /// From the countries to the clubs of one, through its regions when it lists them so.
    void OpenClubsOf(const std::string& countryName) {
        game.Press("areas/" + std::to_string(game.FindRow("areas", countryName)));
    }

    // Expects the form for the file to be open. It returns once the loading view is gone, when the
    // file can be read from the data folder, and leaves whatever then lies on top to the caller.
    void FillInAndSend(const std::string& fileName) {
        game.Type("fileName", fileName);
        game.Type("fileTitle", "Our clubs");
        game.Type("fileAuthor", "Ana");
        game.Press("okButton");
        game.WaitInRealTime([this] { return game.TopView() != "LoadingView"; }, "the file to be written");
    }

    GameDriver game;
};

struct EditTeamsJourney : EditTeamsSteps, testing::Test {};

TEST_F(EditTeamsJourney, TheMenuOpensTheCountriesAndBackWalksUpTheLevels) {
    DbTeam* bahia = LocalClubsOf("BRA")[0];
    const std::string regionless = bahia->shortName;
    // One club without a region is enough to give Brazil a first entry "...", which must open a
    // list of that club alone.
    bahia->regionCode = "";
    Store().CommitTeams();
    Journey(game).StartToMenu();
    game.Press("editorButton");
    EXPECT_THAT(Column("areas", "name"), ElementsAre("Argentina", "Brazil", "England", "Spain"));
    EXPECT_THAT(Column("areas", "count"), ElementsAre("16", "16", "16", "16"));

    OpenClubsOf("Brazil");
    EXPECT_TRUE(game.Shows("State"));
    EXPECT_EQ(game.RowField("areas", 0, "name"), "...");
    game.Press("areas/0");
    EXPECT_THAT(Column("teams", "name"), ElementsAre(regionless));
    // Countries and regions share the list "areas": this step returns to the regions of Brazil,
    // the next one to the countries.
    game.Back();
    EXPECT_EQ(game.RowField("areas", 0, "name"), "...");
    game.Back();
    OpenClubsOf("England");
    EXPECT_FALSE(game.IsVisible("invalidTeamsDetectedWarning"));
    game.Back();
    // An empty squad is below the least number of 14 players, so the warning must now appear,
    // though the club stays listed among the 16.
    LocalClubsOf("ENG")[3]->players.clear();
    Store().CommitTeams();
    OpenClubsOf("England");
    EXPECT_EQ(game.RowCount("teams"), 16);
    game.Press("invalidTeamsDetectedWarning");
    EXPECT_TRUE(game.Shows("from 14 to 50 players"));
    // The first step back closes the explanation, the second leaves the clubs for the four
    // countries.
    game.Back();
    game.Back();
    EXPECT_EQ(game.RowCount("areas"), 4);
    game.Back();
    EXPECT_EQ(game.TopView(), "MenuManager");
}

TEST_F(EditTeamsJourney, SearchIgnoresCaseAndSortingKeepsTheTicks) {
    std::vector<DbTeam*> english = LocalClubsOf("ENG");
    // Puts one club at opposite ends of the two orders, last by name and first by level, so that
    // sorting must move it. Its long name makes the search find it as well.
    english[0]->shortName = "Zed";
    english[0]->longName = "Athletic Zed";
    english[0]->level = 99;
    Store().CommitTeams();
    Screens().ShowEditTeamsView();
    OpenClubsOf("England");
    const std::vector<std::string> byName = Column("teams", "name");
    EXPECT_TRUE(std::ranges::is_sorted(byName));

    game.Type("searchField", "ATHLETIC");
    const std::vector<std::string> found = Column("teams", "longName");
    EXPECT_GT(found.size(), 1U);
    EXPECT_LT(found.size(), byName.size());
    for (const std::string& longName : found) {
        EXPECT_THAT(longName, testing::HasSubstr("Athletic"));
    }
    // The hits keep the order by short name, so Zed is still the last of them.
    EXPECT_EQ(found.back(), "Athletic Zed");
    game.Press("cleanSearchButton");
    EXPECT_THAT(Column("teams", "name"), ElementsAreArray(byName));

    game.Press("shareButton");
    // Ticks the first club by its box and the last one by its row, as both ways must work.
    game.Press("teams/0/tick");
    game.Press(fmt::format("teams/{0}", byName.size() - 1));
    game.Press("sortButton");
    game.PressText("SORT_TEAM_BY_VALUE");
    game.Press("backButton");
    EXPECT_EQ(game.RowField("teams", 0, "name"), "Zed");
    // Compared as numbers, because as texts "9" would rank above "80".
    std::vector<int> levels;
    for (const std::string& level : Column("teams", "level")) {
        levels.push_back(std::stoi(level));
    }
    EXPECT_TRUE(std::ranges::is_sorted(levels, std::greater()));
    std::vector<std::string> tickedNames;
    for (int row = 0; row < game.RowCount("teams"); ++row) {
        if (game.RowField("teams", row, "ticked") == "true") {
            tickedNames.push_back(game.RowField("teams", row, "name"));
        }
    }
    // Ticks belong to clubs and not to row numbers. With 16 clubs, rows 0 and 15 were ticked by
    // name; by level Zed leads, so it now comes before the club that was first.
    EXPECT_THAT(tickedNames, ElementsAre("Zed", byName[0]));
}

TEST_F(EditTeamsJourney, TypingASearchOverClubsWithLargeLogosDecodesNoneOnTheFrame) {
    // 16-bit grey, as a scanner writes them: decoded whole, each took hundreds of megabytes on the frame.
    QImage scan(1800, 1800, QImage::Format_Grayscale16);
    // Gives each line one shade of grey; the last is 1799 * 36 = 64764, which still fits into 16
    // bits.
    for (int y = 0; y < scan.height(); ++y) {
        std::ranges::fill(std::span(reinterpret_cast<std::uint16_t*>(scan.scanLine(y)), scan.width()), y * 36);
    }
    std::vector<std::string> logos;
    for (DbTeam* club : LocalClubsOf("ENG") | std::views::take(8)) {
        QImage logo = scan;
        // A changed pixel in another column, 0 to 7, makes each of the eight files differ, so that
        // decoding one logo cannot answer for the others.
        logo.setPixel(logos.size(), 0, 0xFFFFFFFF);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        logo.save(&buffer, "PNG");
        club->savedLogoBytes.assign(bytes.begin(), bytes.end());
        logos.push_back(bytes.toStdString());
    }
    Store().CommitTeams();
    Screens().ShowEditTeamsView();
    // Counted once the editor is open, so that the comparison covers just the list of clubs and
    // the search.
    const int decodesBefore = PictureDecoder::DecodesOnThisThread();
    OpenClubsOf("England");
    game.Type("searchField", "a");
    game.Type("searchField", "");
    EXPECT_EQ(PictureDecoder::DecodesOnThisThread(), decodesBefore);
    // Shows that the rows do name a picture; otherwise the unchanged count would prove nothing.
    EXPECT_NE(game.RowField("teams", 0, "logo"), "");
    game.WaitInRealTime(
        [&] {
            // One known logo is enough, since the list need not draw the crests of rows that are
            // out of sight.
            return std::ranges::any_of(logos,
                                       [](const std::string& logo) { return PictureDecoder::Known(logo).has_value(); });
        },
        "the crests in sight drawn beside the frames");
    EXPECT_EQ(PictureDecoder::DecodesOnThisThread(), decodesBefore);
    // Lets the requests still under way finish, so that none is left over when the game of this
    // test ends.
    game.WaitInRealTime([] { return CrestProvider::Unanswered() == 0; }, "every crest asked for taken");
}

TEST_F(EditTeamsJourney, TheDuplicatesBadgeCountsThePairsOfNamesakes) {
    // A copy under another ID keeps both names, which makes exactly one pair.
    DbTeam twin = *LocalClubsOf("ENG")[0];
    twin.teamID = "twin";
    Store().teams.AllTeams.push_back(twin);
    Store().CommitTeams();
    Screens().ShowEditTeamsView();
    // The badge may get its number some frames after the screen opens, so the test waits for it
    // instead of reading it at once.
    game.WaitUntil([&] { return game.Property("findDuplicatesButton", "notification") == "1"; }, "the pair counted");
    EXPECT_TRUE(game.IsVisible("findDuplicatesButton"));
}

TEST(EditTeamsSharing, TickedClubsGoOutAsAFileThatAnotherGameTakesIn) {
    std::vector<std::string> names;
    std::string clubsFile;
    {
        // The block ends the first game before the second one starts; only the names and the bytes
        // of the file are carried over.
        EditTeamsSteps sender;
        GameDriver& game = sender.game;
        Screens().ShowEditTeamsView();
        sender.OpenClubsOf("Spain");
        game.Press("shareButton");
        // Nothing is ticked yet, so the press must bring a message instead of the form for the
        // file.
        game.Press("shareOkButton");
        EXPECT_TRUE(game.Shows("Tick at least one region first."));
        game.Back();
        EXPECT_EQ(game.TopView(), "EditTeamsView");
        game.Press("closeSharingButton");
        game.Back();
        sender.OpenClubsOf("England");
        game.Press("shareButton");

        // The names are noted before sending, from rows 1 and 3, to be compared with the file and
        // with what the other game receives.
        names = {game.RowField("teams", 1, "name"), game.RowField("teams", 3, "name")};
        game.Press("teams/1");
        game.Press("teams/3/tick");
        game.Press("shareOkButton");
        sender.FillInAndSend("english");
        game.Back();  // The share sheet.
        EXPECT_EQ(game.TopView(), "EditTeamsView");
        // Sending a file keeps the sharing mode and its ticks; only the next step back ends the
        // mode and clears them.
        EXPECT_EQ(game.RowField("teams", 1, "ticked"), "true");
        game.Back();  // Leaves the sharing, as before a file went out.
        EXPECT_TRUE(game.IsVisible("shareButton"));
        EXPECT_EQ(game.RowField("teams", 1, "ticked"), "false");
        game.Back();
        game.Press("shareButton");
        // While sharing, a press on a country ticks it instead of opening it, and the file then
        // holds all of its 16 clubs.
        game.Press(fmt::format("areas/{0}", game.FindRow("areas", "Argentina")));
        game.Press("shareOkButton");
        sender.FillInAndSend("argentina");
        EXPECT_EQ(TeamFile::Read(*Files::Read(game.Folders().data / "argentina.qk71")).AllTeams.size(), 16U);
        clubsFile = *Files::Read(game.Folders().data / "english.qk71");
    }
    std::vector<std::string> sent;
    for (const DbTeam& club : TeamFile::Read(clubsFile).AllTeams) {
        sent.push_back(club.shortName);
    }
    EXPECT_THAT(sent, ElementsAreArray(names));

    GameDriver other;
    // Without its own English clubs the second game must end up with exactly the two it was sent,
    // and neither can be taken for a club it already has.
    std::erase_if(Store().teams.AllTeams, [](const DbTeam& club) { return club.countryCode == "ENG"; });
    Store().CommitTeams();
    OpenTeamFile(other, clubsFile);
    other.WaitForView("PackageLoadedPopUp");
    other.Press("yesButton");
    other.Press("areas/0");
    other.Press("selectAll");
    other.Press("applyButton");
    other.Press("yesButton");
    other.WaitUntil([&other] { return !other.IsOpen("NewTeamsPopUp"); });
    std::vector<std::string> received;
    for (const DbTeam* club : LocalClubsOf("ENG")) {
        received.push_back(club->shortName);
    }
    // The order in which clubs are taken in does not matter here, unlike the order within the file
    // above.
    EXPECT_THAT(received, testing::UnorderedElementsAreArray(names));
}

TEST_F(EditTeamsJourney, AFileOpenedFromTheEditorComesInAndTheEditorShowsIt) {
    const TemporaryFolder user;
    create_directories(user.path / "Downloads");
    const char* homeBefore = getenv("HOME");
    // Copied into a string, because a later setenv may invalidate the pointer that getenv gave.
    const std::string home = homeBefore ? homeBefore : "";
    // The file picker opens in the Downloads folder of the home directory, so HOME points to a
    // temporary one that holds a single file, which is therefore row 0.
    setenv("HOME", user.path.c_str(), 1);
    // Starts from a complete Spanish club and changes its ID, short name and country, so that it
    // arrives as a new English one and raises the count from 16 to 17.
    DbTeam newcomer = *LocalClubsOf("ESP")[0];
    newcomer.teamID = "newby";
    newcomer.shortName = "Newby";
    newcomer.countryCode = "ENG";
    Files::WriteSafely(user.path / "Downloads" / "newby.qk71", TeamFile::Write(SharedFile({newcomer})));

    Screens().ShowEditTeamsView();
    game.Press("loadButton");
    EXPECT_EQ(game.Property("currentPathField", "text"), user.path / "Downloads");
    game.Press("items/0");
    game.Press("selectionButton");
    game.WaitForView("PackageLoadedPopUp");
    game.Press("yesButton");
    game.Press("areas/0");
    game.Press("selectAll");
    game.Press("applyButton");
    game.Press("yesButton");
    game.WaitUntil([this] { return game.TopView() == "EditTeamsView"; });
    EXPECT_EQ(game.RowField("areas", game.FindRow("areas", "England"), "count"), "17");
    setenv("HOME", home.c_str(), 1);
}

TEST_F(EditTeamsJourney, TheDuplicatesButtonCountsPairsAndMergesThem) {
    Screens().ShowEditTeamsView();
    EXPECT_FALSE(game.IsVisible("findDuplicatesButton"));
    // The editor is left before the store changes, so that it counts the pairs anew when it opens.
    game.Back();

    // Two copies make 16 + 2 = 18 clubs and two pairs; merging must bring the list back to 16 and
    // hide the button.
    AddDuplicates("ENG", 2);
    Store().CommitTeams();
    Screens().ShowEditTeamsView();
    OpenClubsOf("England");
    EXPECT_EQ(game.RowCount("teams"), 18);
    EXPECT_EQ(game.Property("findDuplicatesButton", "notification"), "2");
    game.Press("findDuplicatesButton");
    WaitForDuplicatesQuestion(game);
    game.Press("yesButton");
    WaitForDuplicatesMerged(game);
    game.Press("okButton");
    EXPECT_EQ(game.RowCount("teams"), 16);
    EXPECT_FALSE(game.IsVisible("findDuplicatesButton"));
}

TEST_F(EditTeamsJourney, AnUpdateIsOfferedOnlyOutsidePackageMode) {
    // An older version on the stored clubs is what makes the editor offer the update.
    Store().teams.appVersion = "0.9";
    Store().SaveTeams();
    Screens().ShowEditTeamsView();
    EXPECT_EQ(game.Property("CallAppUpdateButton", "notification"), "1");
    game.Press("CallAppUpdateButton");
    // Going back declines the offer but does not use it up: the same button is pressed again
    // below.
    game.Back();
    EXPECT_EQ(game.TopView(), "EditTeamsView");
    game.Press("CallAppUpdateButton");
    game.Press("yesButton");
    // The update may end with new clubs to choose from or with a message that it is done; either
    // way the editor must be closed.
    game.WaitUntil([this] { return game.IsOpen("NewTeamsPopUp") || game.Shows("EDITOR_TEAMS_UPDATED"); });
    EXPECT_FALSE(game.IsOpen("EditTeamsView"));

    // The mode is written to the settings file, and the restart makes the game read it.
    Files::WriteSafely(game.Folders().config / "settings.ini", "dbTeamsMode = PackageMode\n");
    game.Restart();
    // Package mode lists the clubs of the package and not the player's own, so Argentina must
    // still show 16 after these are gone.
    std::erase_if(Store().teams.AllTeams, [](const DbTeam& club) { return club.countryCode == "ARG"; });
    Store().teams.appVersion = "0.9";
    Store().CommitTeams();
    Screens().ShowEditTeamsView();
    EXPECT_FALSE(game.IsVisible("CallAppUpdateButton"));
    EXPECT_EQ(game.RowField("areas", 0, "name"), "Argentina");
    EXPECT_EQ(game.RowField("areas", 0, "count"), "16");
    EXPECT_FALSE(game.IsVisible("invalidTeamsDetectedWarning"));
}

TEST_F(EditTeamsJourney, ThePackageBuilderWritesEachCountryEachRegionAndTheBestClubs) {
    Files::WriteSafely(game.Folders().config / "settings.ini", "dbTeamsMode = PackageMode\n");
    game.Restart();
    Screens().ShowEditTeamsView();
    game.Press("createPackagesButton");
    game.WaitUntil([this] { return game.Shows("EDITOR_FILE_SAVED_TITLE"); });
    const std::string month = DateTime::Now().ToString("yyMM");
    const auto package = [this, &month](const std::string& name) {
        const auto file = Files::Read(game.Folders().data / (name + " " + month + " PT.qk71"));
        // A file that was not written gives an empty set, so the checks on its size fail instead
        // of the test reading from nothing.
        return file ? TeamFile::Read(*file) : DbTeams();
    };

    // A country's file holds its clubs as the database lists them.
    std::vector<std::string> argentina;
    for (const DbTeam& club : Store().teamsPackage.AllTeams) {
        if (club.countryCode == "ARG") {
            argentina.push_back(club.teamID);
        }
    }
    std::vector<std::string> sent;
    std::ranges::transform(package("ARG").AllTeams, std::back_inserter(sent), &DbTeam::teamID);
    EXPECT_EQ(sent.size(), 16U);
    // Compares the order as well as the clubs.
    EXPECT_EQ(sent, argentina);
    int regionFiles = 0;
    for (const Path& file : Files::List(game.Folders().data)) {
        // The hyphen tells the files of regions from the file of all Spain, whose name goes on
        // with a space.
        if (file.filename().string().starts_with("ESP-")) {
            const DbTeams region = TeamFile::Read(*Files::Read(file));
            // The description must start with the number of clubs in that very file: with five it
            // begins "5 equipas de ".
            EXPECT_TRUE(region.fileDescription.starts_with(std::to_string(region.AllTeams.size()) + " equipas de "))
                << region.fileDescription;
            ++regionFiles;
        }
    }
    EXPECT_GT(regionFiles, 1);
    const std::size_t best = package("UEFA Best Teams").AllTeams.size();  // Of England and Spain.
    EXPECT_GE(best, 6U);
    EXPECT_LE(best, 20U);
}

}  // namespace
