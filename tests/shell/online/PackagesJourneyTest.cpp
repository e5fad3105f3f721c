/*
 * Follows a package from the server's list through download and import to the record that it was
 * fetched. The fixture serves the three sample packages, and the tests read the list through
 * Listed, where "CWA" means Classic, Winter, Amateur. Most steps concern row 1, the winter
 * package, as it is the one that brings a club. Intercepting the server lets a test hold a
 * download halfway and release it later.
 */
#include <gtest/gtest.h>

#include "editor/IncomingFile.h"
#include "online/UpdatesRecorder.h"
#include "services/ZubafonOptions.h"
#include "shell/online/OnlineSteps.h"

namespace {

struct PackagesJourney : testing::Test {
    PackagesJourney() { server.packages = ThreePackages(); }

    /// The first letter of each title.
    std::string Listed() {
        std::string initials;
        for (int row = 0; row < game.RowCount("packages"); ++row) {
            // Taking the first character requires that no title is empty.
            initials += game.RowField("packages", row, "title").front();
        }
        return initials;
    }

    // Built before the server and destroyed after it. The sample packages copy a club from the
    // game's data, so this must exist when the constructor fills the server.
    GameDriver game;
    GameServer server;
};

TEST_F(PackagesJourney, SortingNeedsNoNewRequest) {
    ZubafonOptions::instance->fileSortFieldEnum = -3;
    OpenPackages(game);
    // The two dates are read as one string: the date "soon" cannot be parsed and shows as the
    // first day of year 1.
    EXPECT_EQ(game.RowField("packages", 0, "date") + game.RowField("packages", 2, "date"), "05/03/202401/01/0001");
    for (const char* order : {"CWA", "ACW", "WAC", "ACW", "WCA", "CWA"}) {
        EXPECT_EQ(Listed(), order) << game.Text("sortFieldButton");
        // Pressed after the check, so the sixth press leads to an order seen only in reverse
        // below, where "AWC" is "CWA" backwards.
        game.Press("sortFieldButton");
    }
    game.Press("sortOrderButton");
    EXPECT_EQ(Listed(), "AWC");
    game.Press("sortOptionsButton");
    game.PressText("SORT_FIELD_DOWNLOAD_OFFICIAL");
    game.Press("backButton");
    EXPECT_EQ(Listed(), "CAW");
    EXPECT_EQ(server.Received("getdownloads").size(), 1U);
}

TEST_F(PackagesJourney, CancelOneDownloadThenImportThePackage) {
    OpenPackages(game);
    server.intercept = StallDownloadsHalfWay();
    game.Press("packages/1/downloadButton");
    game.Press("yesButton");
    game.WaitInRealTime([&] { return game.Shows("50%"); }, "progress");
    game.Press("closeButton");
    // Long enough for a timeout of the closed download to fire, if one were still running; its
    // message would then be on top.
    game.PassSeconds(130);
    EXPECT_EQ(game.TopView(), "UpdatesView");
    EXPECT_FALSE(UpdatesRecorder::instance->CheckAlreadyDownloaded("winter", 0));

    server.intercept = {};
    game.Press("packages/1/downloadButton");
    PressAndWait(game, "yesButton");
    game.WaitForView("PackageLoadedPopUp");
    game.Press("yesButton");
    game.Press("areas/0");
    game.Press("selectAll");
    game.Back();
    game.Press("applyButton");
    game.Press("yesButton");
    // The restart must wait for this, or it could come before the import has ended. Finding
    // exactly one "Barby" afterwards shows that the club was saved, and saved once.
    game.WaitUntil([this] { return !game.IsOpen("NewTeamsPopUp"); });

    game.Restart();
    EXPECT_EQ(std::ranges::count(LoadAndSavingTeams::instance->teams.AllTeams, "Barby", &DbTeam::shortName), 1);
    OpenPackages(game);
    game.Press("alreadyDownloadedToggle");
    EXPECT_EQ(Listed(), "CA");
    game.Back();
    // Goes from 3 to 4, above the recorded version, so the record no longer hides the package.
    ++server.packages[1].entry.fileVersion;
    OpenPackages(game);
    EXPECT_EQ(Listed(), "CWA") << "A newer version is offered again";
}

TEST_F(PackagesJourney, ARecordThatCannotBeWrittenDoesNotStopTheImport) {
    // A folder now stands where the record file belongs, and the folder inside it keeps it from
    // being replaced as an empty one could be.
    std::filesystem::create_directories(UpdatesRecorder::instance->recorderDatabaseFullPath / "in the way");
    game.AllowLoggedErrors();
    OpenPackages(game);
    game.Press("packages/1/downloadButton");
    PressAndWait(game, "yesButton");
    game.WaitForView("PackageLoadedPopUp");
}

TEST_F(PackagesJourney, APackageThatArrivesDuringAnImportWaitsUntilItHasClosed) {
    OpenPackages(game);
    game.Press("packages/1/downloadButton");
    game.Press("yesButton");
    // Thirty clubs named "Zanby" against the package's single "Barby" make it plain which of the
    // two imports is being shown.
    DbTeam own = *LocalClubsOf("ENG")[0];
    own.shortName = "Zanby";
    OpenTeamFile(game, TeamFile::Write(SharedFile(std::vector<DbTeam>(30, own))));
    // Once the record exists the package has arrived, while the import of the other file is still
    // open.
    game.WaitInRealTime([] { return UpdatesRecorder::instance->CheckAlreadyDownloaded("winter", 3); }, "download");
    game.WaitForView("PackageLoadedPopUp");
    // A reference to the live list, so the same name shows the second import's clubs further down.
    const std::vector<DbTeam>& incoming = LoadAndSavingTeams::instance->teamsUpdate.AllTeams;
    ASSERT_EQ(incoming.size(), 30U);
    EXPECT_EQ(incoming[0].shortName, "Zanby");
    game.Press("yesButton");
    game.Back();
    game.Press("yesButton");

    game.WaitForView("PackageLoadedPopUp");
    ASSERT_EQ(incoming.size(), 1U);
    EXPECT_EQ(incoming[0].shortName, "Barby");
}

}  // namespace
