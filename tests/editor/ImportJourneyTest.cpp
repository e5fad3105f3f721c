/*
 * Drives the import of team files from the opened file to the saved database, by pressing the
 * buttons of the pop-ups. A typical test builds clubs, hands them to Review, ticks rows and calls
 * Apply, then compares the store with what it was before, often after a restart. Other tests start
 * from an application update, from the duplicates question or from a file that is turned away. The
 * store, the matcher and the limit for new reviews are reached through static members, so the
 * tests and the pop-ups work on the same objects.
 */
#include <gmock/gmock.h>

#include "editor/IncomingFile.h"
#include "editor/import/DuplicateTeamsCleaner.h"
#include "editor/import/ImportReview.h"
#include "editor/import/LoadTeamsConflicts.h"
#include "model/database/TeamsImporter.h"
#include "platform/Application.h"
#include "services/LanguageController.h"
#include "support/DiskFault.h"

using testing::ElementsAre;

namespace {

// Fixture around one running game. Store() follows the static instance at every call, so no helper
// holds a reference to the store across game.Restart().
struct ImportJourney : testing::Test {
    static LoadAndSavingTeams& Store() { return *LoadAndSavingTeams::instance; }
    // The whole team list as file text, so that comparing two strings covers everything the format
    // writes, the order of the clubs included.
    static std::string LocalClubs() { return TeamFile::Write(Store().teams); }
    static bool HasClub(const std::string& name) {
        return std::ranges::count(Store().teams.AllTeams, name, &DbTeam::shortName) > 0;
    }

    // Opens the clubs as a shared file and accepts the package. It does not wait for the review,
    // because with an empty list there is nothing to review and no such pop-up to wait for.
    void Review(std::vector<DbTeam> clubs) {
        OpenTeamFile(game, TeamFile::Write(SharedFile(std::move(clubs))));
        game.WaitForView("PackageLoadedPopUp");
        game.Press("yesButton");
    }

    // Expects the review on top with something ticked. It waits for the pop-up to close, so an
    // import that is refused, which leaves the review open, has to press the buttons itself.
    void Apply() {
        game.Press("applyButton");
        game.Press("yesButton");
        game.WaitUntil([this] { return !game.IsOpen("NewTeamsPopUp"); });
    }

    // Reads one field of every row from the top down, so an expectation on the result checks the
    // number and the order of the rows too.
    std::vector<std::string> Column(const std::string& list, const std::string& field) {
        std::vector<std::string> values;
        for (int row = 0; row < game.RowCount(list); ++row) {
            values.push_back(game.RowField(list, row, field));
        }
        return values;
    }

    GameDriver game;
};

TEST_F(ImportJourney, OnlyTheTickedClubsComeInAndTheyAreThereAfterARestart) {
    const std::string ownName = LocalClubsOf("ENG")[0]->shortName;
    const std::size_t count = Store().teams.AllTeams.size();
    OpenTeamFile(game, TeamFile::Write(SharedFile(OneClubOfEachKind())));
    game.WaitForView("PackageLoadedPopUp");
    EXPECT_TRUE(game.Shows("03-Feb-2026"));
    EXPECT_TRUE(game.Shows("England"));
    game.Press("yesButton");
    EXPECT_THAT(Column("areas", "count"), ElementsAre("1/4"));
    // The country cannot be ticked as a whole here; its clubs are ticked inside it.
    EXPECT_FALSE(game.IsEnabled("areas/0/tick"));
    // The club that is the same as a local one stays ticked, yet brings nothing to import.
    EXPECT_FALSE(game.IsEnabled("applyButton"));

    game.Press("areas/0");
    EXPECT_THAT(Column("teams", "status"), ElementsAre("Conflict", "New", "Same", "Updated"));
    EXPECT_THAT(Column("teams", "name"), ElementsAre(ownName, "Barby", "Carby", "Danby"));
    game.Press("selectAll");
    EXPECT_TRUE(game.IsEnabled("applyButton"));
    // Once ticked, the conflicting club is listed under the name it brings, Ashby, and no longer
    // under the local one.
    EXPECT_EQ(game.RowField("teams", 0, "name"), "Ashby");
    // Without Ashby three of the four stay ticked: Barby, Carby and Danby.
    game.Press("teams/0/tick");
    game.Back();
    EXPECT_THAT(Column("areas", "count"), ElementsAre("3/4"));
    Apply();

    EXPECT_EQ(game.Toast(), Translate("IMPORT_DONE_TEXT", 1, 1));  // Barby joined, Danby took its place.
    EXPECT_EQ(game.TopView(), "");
    game.Restart();
    // Four clubs came in the file, yet the list grows by one: Ashby was left out, Carby is there
    // already and Danby replaces a local club.
    EXPECT_EQ(Store().teams.AllTeams.size(), count + 1);
    EXPECT_TRUE(HasClub(ownName) && HasClub("Barby") && HasClub("Danby"));
    EXPECT_FALSE(HasClub("Ashby"));
}

/// An import whose save fails is not done on disk: its message stands alone, with nothing over its OK, and the clubs
/// reach the file when the save is tried again.
TEST_F(ImportJourney, AnImportWhoseSaveFailsSaysWhyAndNothingLiesOverIt) {
    // The failed save is logged as an error, which has to be allowed before it happens.
    game.AllowLoggedErrors();
    Review(OneClubOfEachKind());
    game.Press("areas/0");
    game.Press("selectAll");
    game.Press("applyButton");
    {
        // The fault lasts as long as this block, so the save that is tried again later finds a
        // working disk. It reaches every thread, whichever of them does the writing.
        const DiskFault full(1, DiskFault::Effect::Fail, DiskFault::Reach::EveryThread);  // The first write.
        game.Press("yesButton");
        // The pop-up may close before the save has ended, and the message depends on the save, so
        // both are waited for.
        game.WaitUntil([this] { return !game.IsOpen("NewTeamsPopUp") && !Store().IsSaving(); });
        EXPECT_EQ(full.FailedCall(), "write");
    }
    EXPECT_TRUE(game.Shows(Translate("ERROR_DATABASE_WRITE_ERROR", Translate("DATABASE_SAVE_NO_SPACE"))));
    EXPECT_EQ(game.Toast(), "");
    game.Press("okButton");
    EXPECT_EQ(game.TopView(), "");
    EXPECT_EQ(game.Toast(), "");

    // The clubs are in memory although the save failed. Finding the same text after the restart
    // shows that they reached the file later.
    const std::string imported = LocalClubs();
    game.Restart();
    EXPECT_EQ(LocalClubs(), imported);
}

/// The teams are held whole in memory, so an import that would take them past what the game gives them is turned away
/// at the review, before anything changes, with memory named as the reason; with fewer clubs ticked it goes in.
TEST_F(ImportJourney, AnImportPastTheTeamsMemoryIsRefusedAtTheReviewUntilFewerClubsAreTicked) {
    game.AllowLoggedErrors();  // The refusal is logged.
    // Clubs of another country, each like none of the local ones.
    DbTeam heavy = *LocalClubsOf("ESP")[0];
    heavy.countryCode = "ENG";
    heavy.teamID = "heavy";
    heavy.shortName = "Heavy";
    // Squad and names are exactly as large as a shared file may have them, so the file itself is
    // read and it is the memory limit that turns the club away.
    heavy.players.resize(TeamFile::SHARED_FILE_LIMITS.playersPerClub);
    for (DbPlayer& player : heavy.players) {
        player.name.assign(TeamFile::SHARED_FILE_LIMITS.textBytesInClub, 'h');
    }
    DbTeam light = *LocalClubsOf("ESP")[1];
    light.countryCode = "ENG";
    light.teamID = "light";
    light.shortName = "Light";
    // Room for the light club and a little more, but not for the heavy one's squad.
    const TeamFile::Limits before = ImportReview::limitsOfNewReviews;
    // What the local clubs take now, plus twice the light club: one light club fits with some to
    // spare.
    ImportReview::limitsOfNewReviews.memoryBytes =
        TeamFile::FootprintOf(Store().teams).memoryBytes + 2 * TeamFile::FootprintOf(light).memoryBytes;
    const std::string clubs = LocalClubs();
    Review({heavy, light});
    // The open review goes on with the narrow limit it was made with, as the refusal below shows;
    // later reviews get the usual one.
    ImportReview::limitsOfNewReviews = before;
    game.Press("areas/0");
    game.Press("selectAll");
    game.Press("applyButton");
    game.Press("yesButton");
    game.WaitUntil([this] { return game.Shows(Translate("IMPORT_REFUSED_TITLE")); });
    // The amount in the message is not known here. A control character stands in its place, and
    // the text before it is what has to be on the screen.
    const std::string memory = Translate("DATABASE_TOO_MUCH_MEMORY", "\x01", "");
    EXPECT_TRUE(game.Shows(memory.substr(0, memory.find('\x01')))) << game.Text();
    EXPECT_EQ(LocalClubs(), clubs);
    game.Press("okButton");

    // A refusal keeps the review and its ticks, so the player can take clubs out and try again.
    EXPECT_TRUE(game.IsOpen("NewTeamsPopUp"));
    game.Press("areas/0");
    // The next press goes by row number, so the test must stop if another club stands there.
    ASSERT_EQ(game.RowField("teams", 0, "name"), "Heavy");
    game.Press("teams/0/tick");
    game.Back();
    Apply();
    // The two numbers are the clubs added and the clubs replaced, here one and none.
    EXPECT_EQ(game.Toast(), Translate("IMPORT_DONE_TEXT", 1, 0));
    EXPECT_TRUE(HasClub("Light"));
    EXPECT_FALSE(HasClub("Heavy"));
}

TEST_F(ImportJourney, RegionsAreTickedWholeAndDiscardingChangesNothing) {
    const std::string before = LocalClubs();
    std::vector<DbTeam> clubs(3, *LocalClubsOf("BRA")[0]);
    // A club without a region gets a row of its own, shown as "...", beside the row of the two
    // clubs in AC.
    clubs[0].regionCode = "";
    clubs[1].regionCode = clubs[2].regionCode = "AC";
    Review(clubs);
    game.Press("areas/0");
    EXPECT_THAT(Column("areas", "name"), ElementsAre("...", "Acre"));
    // Ticking the region takes both of its clubs, 2/2, and leaves the other row at 0/1.
    game.Press("areas/1/tick");
    EXPECT_THAT(Column("areas", "count"), ElementsAre("0/1", "2/2"));
    game.Press("areas/0");
    EXPECT_EQ(game.RowCount("teams"), 1);

    // Back from the clubs to the regions, from there to the countries, and from there to the
    // question whether to leave, which the Yes below answers.
    for (int level = 0; level < 3; ++level) {
        game.Back();
    }
    game.Press("yesButton");
    game.WaitUntil([this] { return !game.IsOpen("NewTeamsPopUp"); });
    EXPECT_EQ(LocalClubs(), before);
    EXPECT_EQ(Store().countries.GetCountriesSorted(false).size(), 4U);
}

TEST_F(ImportJourney, BadFilesGetTheirMessageAndChangeNothing) {
    game.AllowLoggedErrors();
    const std::string sound = TeamFile::Write(SharedFile(OneClubOfEachKind()));
    DbTeam crowded = *LocalClubsOf("ENG")[0];
    // One player more than a shared file may have; the next two clubs go past the limits on text
    // and on former IDs by one in the same way.
    crowded.players.resize(TeamFile::SHARED_FILE_LIMITS.playersPerClub + 1);
    DbTeam longNamed = *LocalClubsOf("ENG")[0];
    longNamed.longName.assign(TeamFile::SHARED_FILE_LIMITS.textBytesInClub + 1, 'a');
    DbTeam longHistory = *LocalClubsOf("ENG")[0];
    // The loop includes the limit itself, which makes one ID more than allowed.
    for (std::size_t i = 0; i <= DbTeam::PREVIOUS_TEAM_IDS_MAX; ++i) {
        longHistory.previousTeamIDs.push_back(fmt::format("former {}", i));
    }
    // Far more than a frame's reading, so that it is read beside the frames.
    const std::vector<DbTeam> copies(1000, *LocalClubsOf("ENG")[0]);
    const std::string before = LocalClubs();
    // Text that breaks off, is empty or goes on after its end counts as damaged. Well-formed JSON
    // that is no usable team file counts as incompatible, and a readable file with one thing over
    // a limit as too large.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "EDITOR_FILE_DAMAGED_TEXT"},
        {sound.substr(0, sound.size() / 2), "EDITOR_FILE_DAMAGED_TEXT"},
        {R"({"databaseVersion":"QK71.1","AllTeams":[{}]})", "EDITOR_FILE_INCOMPATIBLE_TEXT"},
        {"{}", "EDITOR_FILE_INCOMPATIBLE_TEXT"},
        {TeamFile::Write(SharedFile({crowded})), "EDITOR_FILE_TOO_LARGE_TEXT"},
        {TeamFile::Write(SharedFile({longNamed})), "EDITOR_FILE_TOO_LARGE_TEXT"},
        {TeamFile::Write(SharedFile({longHistory})), "EDITOR_FILE_TOO_LARGE_TEXT"},
        {TeamFile::Write(SharedFile(copies)) + " x", "EDITOR_FILE_DAMAGED_TEXT"}};
    // The cases share one game, so each must close its message and leave the clubs alone before
    // the next file is opened.
    for (const auto& [content, message] : cases) {
        OpenTeamFile(game, content);
        EXPECT_TRUE(game.Shows(message)) << content.substr(0, 80);
        game.Press("okButton");
        EXPECT_EQ(game.TopView(), "");
        EXPECT_EQ(LocalClubs(), before);
    }
}

TEST_F(ImportJourney, TheReviewSaysWhereTwoTickedClubsForOnePlaceGo) {
    // The update has the local club's own ID. The look-alike differs in its ID and its coach, so
    // it is matched with the same club by likeness.
    DbTeam update = *LocalClubsOf("ENG")[0];
    update.coach = "Update";
    DbTeam lookAlike = update;
    lookAlike.teamID = "alike";
    lookAlike.coach = "Look-alike";
    Review({update, lookAlike});
    game.Press("areas/0");
    game.Press("selectAll");
    game.Press("applyButton");
    EXPECT_TRUE(game.Shows("UPDATE_TEAMS_CLASH_TEXT"));
    // All three clubs in the line have the same short name, so it appears three times.
    EXPECT_TRUE(game.Shows(Translate("UPDATE_TEAMS_CLASH_LINE", update.shortName, update.shortName, update.shortName)));
    game.Press("yesButton");
    game.WaitUntil([this] { return !game.IsOpen("NewTeamsPopUp"); });

    // The club with the ID takes the place, and the other is added under its own ID instead of
    // being lost.
    EXPECT_EQ(Store().teams.GetTeamByID(update.teamID).coach, "Update");
    EXPECT_EQ(Store().teams.GetTeamByID("alike").coach, "Look-alike");
}

TEST_F(ImportJourney, AnApplicationUpdateOffersOnlyWhatChanged) {
    Store().teams.appVersion = "0.9";
    const std::vector<DbTeam*> spanish = LocalClubsOf("ESP");
    // The ID is copied so that the club can be looked up after the import, when the pointers may
    // no longer lead to it.
    const std::string renewedID = spanish[0]->teamID;
    // A version older than the one in the game makes this club the one that the update has
    // something new for, hence the 0/1 below.
    spanish[0]->teamVersion = "1";
    spanish[0]->coach = "Old Coach";
    Store().CheckAppUpdate();
    game.Press("yesButton");
    game.WaitForView("NewTeamsPopUp");
    EXPECT_THAT(Column("areas", "count"), ElementsAre("0/1"));
    game.Press("areas/0");
    game.Press("selectAll");
    Apply();
    EXPECT_NE(Store().teams.GetTeamByID(renewedID).coach, "Old Coach");
    EXPECT_FALSE(Store().ShowAppUpdateButtonNotification());

    // The same update again, now with every club up to date: there is nothing to review and a
    // message says so.
    Store().teams.appVersion = "0.9";
    Store().DoAppUpdate();
    game.WaitUntil([] { return !Store().HasAppUpdate(); });
    EXPECT_TRUE(game.Shows("EDITOR_TEAMS_UPDATED"));
    game.Press("okButton");

    // A file brings the database to the game's version too, also when there is nothing in it to review; but clubs of
    // the update that the player left out are still offered afterwards.
    Store().teams.appVersion = "0.9";
    Store().teams.isFullyUpdated = false;
    // An empty file still sets appVersion, but it must not turn isFullyUpdated to true, or the
    // clubs left out would no longer be offered.
    Review({});
    game.WaitUntil([] { return !Store().HasAppUpdate(); });
    EXPECT_EQ(Store().teams.appVersion, Application::Version());
    EXPECT_FALSE(Store().teams.isFullyUpdated);
}

TEST_F(ImportJourney, DuplicatesAreAskedAboutAfterAnImportAndADeclineIsRemembered) {
    AddDuplicates("ENG", 2);
    const std::size_t count = Store().teams.AllTeams.size();
    // A Spanish club moved to England under a new name and ID, so that it comes in as a new club
    // and is no namesake of a local one.
    DbTeam newcomer = *LocalClubsOf("ESP")[0];
    newcomer.shortName = "Barby";
    newcomer.countryCode = "ENG";
    newcomer.teamID = "barby";
    Review({newcomer});
    game.Press("areas/0");
    game.Press("teams/0/tick");
    Apply();
    WaitForDuplicatesQuestion(game);
    EXPECT_TRUE(game.Shows("15/08/2024"));
    // The answers decline one pair and merge the other, which the count after the restart and the
    // questions below confirm.
    for (const char* button : {"noButton", "yesButton", "yesButton", "noButton"}) {
        game.Press(button);
    }
    WaitForDuplicatesMerged(game);
    game.Press("okButton");

    game.Restart();
    EXPECT_EQ(Store().teams.AllTeams.size(), count);  // Barby came, and one twin went.
    // Asked this way, the declined pair stays unmentioned, also after a restart.
    DuplicateTeamsCleaner::CheckAndAsk(false, {}, false);
    WaitForDuplicatesQuestion(game);
    EXPECT_EQ(game.TopView(), "");

    int redraws = 0;
    // Asked this way, the declined pair is offered again. The callback has run once by the time
    // the merge is over.
    DuplicateTeamsCleaner::CheckAndAsk(true, [&redraws] { ++redraws; }, true);
    WaitForDuplicatesQuestion(game);
    game.Press("yesButton");
    WaitForDuplicatesMerged(game);
    game.Press("okButton");
    EXPECT_EQ(redraws, 1);
    // Both pairs are settled now, so the same call reports that there are none.
    DuplicateTeamsCleaner::CheckAndAsk(true, {}, true);
    WaitForDuplicatesQuestion(game);
    EXPECT_TRUE(game.Shows("EDITOR_DUPLICATES_NONE"));
}

/// A club keeps no more former IDs than the store reads back: neither an update that brings a full history nor the
/// merge of a thousand namesakes keeps its changes from being saved, and the first former ID, which finds the club's
/// pictures, stays.
TEST_F(ImportJourney, AFullHistoryOfFormerIdsIsSavedWithItsFirstId) {
    constexpr std::size_t MOST = DbTeam::PREVIOUS_TEAM_IDS_MAX;
    DbTeam& local = *LocalClubsOf("ENG")[0];
    const std::string origin = local.teamID;
    local.previousTeamIDs = {"ancient"};
    DbTeam update = local;
    update.teamID = "renumbered";
    update.coach = "Update";
    // The local club's ID comes first, followed by "former 1" and so on up to MOST entries: a full
    // history before anything of the local club is added.
    update.previousTeamIDs = {origin};
    for (std::size_t i = 1; i < MOST; ++i) {
        update.previousTeamIDs.push_back(fmt::format("former {}", i));
    }
    // A full history must pass the limits of a shared file, or the import below would fail for
    // another reason than the one tested.
    ASSERT_EQ(TeamFile::Read(TeamFile::Write(SharedFile({update})), TeamFile::SHARED_FILE_LIMITS).AllTeams.size(), 1U);
    Review({update});
    game.Press("areas/0");
    game.Press("selectAll");
    Apply();
    // The save can go on after the pop-up has closed, and its outcome is known when it ends.
    game.WaitUntil([] { return !Store().IsSaving(); });
    EXPECT_EQ(Store().LastSaveFailure(), LoadAndSavingTeams::SaveFailure::None);

    game.Restart();
    const DbTeam& updated = Store().teams.GetTeamByID("renumbered");
    ASSERT_EQ(updated.coach, "Update");
    ASSERT_EQ(updated.previousTeamIDs.size(), MOST);
    EXPECT_EQ(updated.previousTeamIDs.front(), origin);
    // The update's MOST IDs and "ancient" make one too many. The first is kept and the next
    // oldest, "former 1", goes, so "former 2" moves up to the second place.
    EXPECT_EQ(updated.previousTeamIDs[1], "former 2");
    EXPECT_EQ(updated.previousTeamIDs.back(), "ancient");
    // The club's own ID is new, so its pictures are found through the first former ID. Dropping
    // that one would lose them.
    EXPECT_EQ(updated.Logo(), Store().teamsFactory.GetTeamByID(origin).Logo());
    EXPECT_EQ(updated.Shirt(), Store().teamsFactory.GetTeamByID(origin).Shirt());

    // The namesakes are older twins, and the question's Yes merges them all into the club.
    const std::size_t count = Store().teams.AllTeams.size();
    // A copy, since adding to the list may move its clubs and leave the reference behind.
    DbTeam twin = updated;
    twin.teamVersion = "20240815120000";
    // MOST + 1 twins with two IDs each bring far more than one club may keep.
    for (std::size_t i = 0; i <= MOST; ++i) {
        twin.teamID = fmt::format("twin {}", i);
        twin.previousTeamIDs = {fmt::format("twin {} before", i)};
        Store().teams.AllTeams.push_back(twin);
    }
    DuplicateTeamsCleaner::CheckAndAsk(false, {}, false);
    WaitForDuplicatesQuestion(game);
    game.Press("yesButton");
    WaitForDuplicatesMerged(game);
    game.Press("okButton");
    game.WaitUntil([] { return !Store().IsSaving(); });
    EXPECT_EQ(Store().LastSaveFailure(), LoadAndSavingTeams::SaveFailure::None);

    game.Restart();
    EXPECT_EQ(Store().teams.AllTeams.size(), count);
    const DbTeam& kept = Store().teams.GetTeamByID("renumbered");
    // Trimmed to the limit again: the first ID survives, the newest stand at the end, and those in
    // between give way.
    ASSERT_EQ(kept.previousTeamIDs.size(), MOST);
    EXPECT_EQ(kept.previousTeamIDs.front(), origin);
    EXPECT_EQ(kept.previousTeamIDs.back(), fmt::format("twin {} before", MOST));
}

/// Hundreds of namesakes are looked for beside the frames, listed a row each and merged into the newest, which keeps
/// every ID they had.
TEST_F(ImportJourney, ManyNamesakesAreListedRowByRowAndMergedIntoOne) {
    static constexpr int TWINS = 300;
    // A copy, because adding the twins may move the clubs in memory.
    const DbTeam original = *LocalClubsOf("ENG")[0];
    for (int i = 0; i < TWINS; ++i) {
        DbTeam twin = original;
        twin.teamID = "twin" + std::to_string(i);
        twin.teamVersion = "20240815120000";
        Store().teams.AllTeams.push_back(twin);
    }
    const std::size_t count = Store().teams.AllTeams.size();
    DuplicateTeamsCleaner::CheckAndAsk(true, {}, true);
    WaitForDuplicatesQuestion(game);
    EXPECT_EQ(game.RowCount("pairs"), TWINS);
    EXPECT_TRUE(game.Shows(Translate("EDITOR_DUPLICATES_TEXT", TWINS)));
    game.Press("yesButton");
    WaitForDuplicatesMerged(game);
    EXPECT_TRUE(game.Shows(Translate("EDITOR_DUPLICATES_REMOVED", TWINS)));
    game.Press("okButton");
    EXPECT_EQ(Store().teams.AllTeams.size(), count - TWINS);
    // Each twin leaves one ID with the club that is kept. 300 twins give 300 former IDs, so
    // nothing has been trimmed here.
    EXPECT_EQ(Store().teams.GetTeamByID(original.teamID).previousTeamIDs.size(), TWINS);
}

TEST_F(ImportJourney, BackWhileTheClubsAreComparedStopsAndChangesNothing) {
    const std::string before = LocalClubs();
    // Copies of one club under unknown IDs: no ID settles where they belong, so each has to be
    // compared with the local clubs.
    std::vector<DbTeam> strangers(40, *LocalClubsOf("ENG")[0]);
    for (std::size_t i = 0; i < strangers.size(); ++i) {
        strangers[i].teamID = "stranger" + std::to_string(i);
    }
    const Path path = game.Folders().cache / "incoming.qk71";
    Files::WriteSafely(path, TeamFile::Write(SharedFile(strangers)));
    LoadTeamsConflicts& matcher = *LoadTeamsConflicts::instance;
    // Without threads the comparing is done in the frames, where the test can stop it halfway.
    matcher.threads = 0;
    matcher.stepsPerFrame = 1;  // So that the comparing lasts many frames.
    Store().LoadSharedFile(path);
    game.WaitInRealTime([] { return !Store().IsReadingSharedFile(); }, "reading the file");
    // Waits until some comparing has been done, so that Back falls in the middle of it and not
    // before it.
    game.WaitUntil([&matcher] { return matcher.stepsWorkedInFrames > 0; });
    EXPECT_TRUE(game.IsVisible("closeButton")) << game.TopView();
    game.Back();
    game.WaitUntil([] { return !TeamsImporter::instance->IsUnderWay(); });
    EXPECT_EQ(game.TopView(), "");
    EXPECT_EQ(LocalClubs(), before);

    // The matcher is shared, so its usual pace is put back before the next file. The same 1/4 as
    // after a fresh start shows that the stopped run left nothing behind.
    matcher.stepsPerFrame = LoadTeamsConflicts::STEPS_PER_FRAME;
    Review(OneClubOfEachKind());
    EXPECT_THAT(Column("areas", "count"), ElementsAre("1/4"));
}

TEST_F(ImportJourney, AFileOfFarTooMuchComparingIsTurnedAwayBeforeItStarts) {
    const std::vector<DbTeam> clubs = OneClubOfEachKind();
    const std::string before = LocalClubs();
    // Fewer steps than even these four clubs need, so the file is refused for its work and not for
    // its content.
    LoadTeamsConflicts::instance->mostWorkSteps = 1000;
    OpenTeamFile(game, TeamFile::Write(SharedFile(clubs)));
    game.WaitUntil([this] { return game.Shows("EDITOR_FILE_TOO_MUCH_WORK_TEXT"); });
    game.Press("okButton");
    EXPECT_EQ(game.TopView(), "");
    EXPECT_EQ(LocalClubs(), before);
}

}  // namespace
