/*
 * Takes team files through the running game from end to end: clubs are written to a file, picked
 * in the browser or handed to IntentReceiver, asked about, read, compared and taken in. A test
 * that queues files with Receive starts them with CheckFileOpen, which also tells whether one
 * still waits; files given to ReceiveHandedOver come up without that call. Copying and reading go
 * on beside the frames, so the tests wait in real time for what the player is shown. A Home has to
 * be made before the GameDriver, as it sets the environment the game finds its folders by.
 */
#include <cerrno>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "driver/Journey.h"
#include "driver/Tour.h"
#include "editor/ComparingFault.h"
#include "editor/IncomingFile.h"
#include "editor/files/IntentReceiver.h"
#include "editor/files/TeamFiles.h"
#include "model/database/LoadAndSavingTeams.h"
#include "model/database/TeamFile.h"
#include "platform/Text.h"
#include "services/LanguageController.h"
#include "services/util/SystemReasons.h"
#include "support/DiskFault.h"
#include "support/SmallWorld.h"
#include "support/TemporaryFolder.h"
#include "ui/device/FileDialogView.h"

using testing::ElementsAre;

namespace {

// Asks the instance anew each time; after a Restart the tests call it again instead of keeping the
// reference.
DbTeams& LocalTeams() {
    return LoadAndSavingTeams::instance->teams;
}

/// A home folder of the test's own, with a folder beside it that starts with the same name.
struct Home : TemporaryFolder {
    Home() {
        create_directories(home / "Downloads");
        create_directories(home / ".hidden");
        // A check that only compared the beginnings of the two paths would take this folder for
        // part of home.
        create_directories(path / "home2");
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", home.c_str(), 1);
    }

    // Set from the base's path before the constructor's body uses it.
    Path home = path / "home";
};

// Expects the share form to be open, and returns once the writing is over whether it went well or
// not; the caller looks at which view came up.
void FillInAndSend(GameDriver& game, const std::string& fileName) {
    game.Type("fileName", fileName);
    game.Type("fileTitle", "Our league");
    game.Type("fileAuthor", "Ana");
    game.Press("okButton");
    game.WaitInRealTime([&game] { return game.TopView() != "LoadingView"; }, "the file to be written");
}

TEST(TeamFiles, SharedClubsArriveInAnotherGameAsNewUpdatedAndConflicting) {
    const Home user;
    // Outlives the sending game, since the receiving one is checked against these IDs.
    std::vector<DbTeam> sent;
    {
        GameDriver sender;
        sent = SmallWorld({"ENG"}, 2).AllTeams;
        sent.push_back(SmallWorld({"ITA"}, 1).AllTeams[0]);
        // The first club keeps its ID and gets a later version, so it arrives as an update; the
        // second has a strange ID but the name of a local club, so it conflicts; the Italian one
        // is new.
        sent[0].coach = "Updated Coach";
        sent[0].teamVersion = "20990101000000";
        sent[1].teamID = "another-id";
        sent[1].coach = "Conflicting Coach";
        OpenShareTeams(sent);
        EXPECT_FALSE(sender.IsEnabled("okButton"));
        FillInAndSend(sender, "league");
        sender.Press("saveCopyButton");
        // Capital letters in the extension: the browser must list the file all the same, as
        // items/0 below.
        sender.Find<FileDialogView>()->Choose(user.home / "Downloads" / "league.QK71");
    }
    const DbTeams file = TeamFile::Read(*Files::Read(user.home / "Downloads" / "league.QK71"));
    EXPECT_EQ(file.mostRecentTeamVersion, "20990101000000");
    EXPECT_EQ(Text::Split(file.countryCodes, ',').size(), 2U);

    GameDriver game;
    const std::size_t clubsBefore = LocalTeams().AllTeams.size();
    OpenTeamFileBrowser();
    game.Press("items/0");
    game.Press("selectionButton");
    game.WaitInRealTime([] { return !LoadAndSavingTeams::instance->IsReadingSharedFile(); }, "reading the file");
    game.WaitForView("PackageLoadedPopUp");
    EXPECT_TRUE(game.Shows("Our league"));
    game.Press("yesButton");
    for (const char* country : {"areas/0", "areas/1"}) {
        game.Press(country);
        // The box is pressed only when it is not ticked, as a press on a ticked one would clear
        // it.
        if (game.Property("selectAll", "checked") != "true") {
            game.Press("selectAll");
        }
        game.Back();
    }
    game.Press("applyButton");
    game.Press("yesButton");
    game.WaitUntil([&] { return !game.IsOpen("NewTeamsPopUp"); });
    // After a restart the clubs come from disk, so the checks see what was saved and not only what
    // was in memory.
    game.Restart();
    // Only the Italian club adds to the list; the updated and the conflicting one take the place
    // of clubs already there.
    EXPECT_EQ(LocalTeams().AllTeams.size(), clubsBefore + 1);
    EXPECT_EQ(LocalTeams().GetTeamByID(sent[0].teamID).coach, "Updated Coach");
    EXPECT_EQ(LocalTeams().GetTeamByID("another-id").coach, "Conflicting Coach");
}

TEST(TeamFiles, ATypedNameCannotLeaveTheDataFolder) {
    GameDriver game;
    OpenShareTeams(std::vector{LocalTeams().AllTeams[0]});
    FillInAndSend(game, "../escaped");
    EXPECT_TRUE(game.Shows("ERROR_CREATING_FILE_TEXT"));
    EXPECT_FALSE(Files::Exists(game.Folders().data.parent_path() / "escaped.qk71"));
    game.Press("okButton");
    EXPECT_EQ(game.TopView(), "SharedFilePopUp");
}

/// An older version let a squad grow past what a file may hold: such a club is named, and no file goes out that every
/// receiver would turn away.
TEST(TeamFiles, AClubThatNoReceiverWouldTakeIsNamedAndNothingGoesOut) {
    GameDriver game;
    DbTeam large = LocalTeams().AllTeams[0];
    // Two ways past the limits: one player more than a club may have, and for the second club a
    // single name one byte longer than all its text may be.
    large.players.resize(TeamFile::SHARED_FILE_LIMITS.playersPerClub + 1, large.players.at(0));
    DbTeam longNamed = LocalTeams().AllTeams[1];
    longNamed.players.at(0).name.assign(TeamFile::SHARED_FILE_LIMITS.textBytesInClub + 1, 'x');
    for (const DbTeam& club : {large, longNamed}) {
        OpenShareTeams(std::vector{LocalTeams().AllTeams[2], club});
        FillInAndSend(game, "refused");
        EXPECT_TRUE(game.Shows(
            Translate("SHARE_CLUB_TOO_LARGE_TEXT", club.shortName, TeamFile::SHARED_FILE_LIMITS.playersPerClub)));
        EXPECT_FALSE(Files::Exists(game.Folders().data / "refused.qk71"));
        game.Press("okButton");
        game.Back();
    }
    // The same form lets the unchanged second club through, so the refusals above came from what
    // was changed in the copies.
    OpenShareTeams(std::vector{LocalTeams().AllTeams[2], LocalTeams().AllTeams[1]});
    FillInAndSend(game, "taken");
    game.WaitForView("ShareSheetView");
    EXPECT_EQ(
        TeamFile::Read(*Files::Read(game.Folders().data / "taken.qk71"), TeamFile::SHARED_FILE_LIMITS).AllTeams.size(),
        2U);
}

TEST(TeamFiles, TheBrowserStaysInTheHomeFolder) {
    const Home user;
    create_directory_symlink(user.path / "home2", user.home / "Way out");
    Files::WriteSafely(user.home / "notes.txt", "");
    GameDriver game;
    OpenTeamFileBrowser();
    EXPECT_TRUE(game.Shows("BROWSER_FOLDER_EMPTY"));
    game.Press("upButton");
    // Neither the hidden folder, the link nor the text file is listed.
    EXPECT_THAT(game.Texts("items"), ElementsAre("Downloads"));
    EXPECT_FALSE(game.IsEnabled("upButton"));

    // Three ways out: a neighbour whose path starts like home's, a path that climbs out with two
    // dots, and a link inside home that leads away. Each leaves the browser in home.
    for (const Path& outside : {user.path / "home2", user.home / "Downloads/../..", user.home / "Way out"}) {
        game.Type("currentPathField", outside);
        game.PressKey(GameDriver::Key::Enter);
        EXPECT_EQ(game.Property("currentPathField", "text"), user.home) << outside;
    }
    game.Press("items/0");
    game.Press("items/0");
    EXPECT_EQ(game.Property("currentPathField", "text"), user.home / "Downloads");
}

/// A file is read beside the frames, so its question or message comes a little later.
void WaitToShow(GameDriver& game, const std::string& text) {
    game.WaitInRealTime([&] { return game.Shows(text); }, text);
}

TEST(TeamFiles, EachReceivedFileGetsItsOwnQuestion) {
    const TemporaryFolder folder;
    GameDriver game;
    game.AllowLoggedErrors();
    Files::WriteSafely(folder.path / "declined.qk71", TeamFile::Write(SmallWorld({"ITA"}, 1)));
    Files::WriteSafely(folder.path / "empty.qk71", "");
    // The missing file must not stop the two behind it, nor the declined one the empty one.
    for (const char* name : {"missing.qk71", "declined.qk71", "empty.qk71"}) {
        IntentReceiver::instance->Receive({folder.path / name});
    }
    ASSERT_TRUE(IntentReceiver::instance->CheckFileOpen());
    WaitToShow(game, "declined.qk71");
    EXPECT_THAT(game.Toast(), testing::HasSubstr("missing.qk71"));
    game.Press("noButton");
    WaitToShow(game, "empty.qk71");
    game.Press("yesButton");
    WaitToShow(game, "EDITOR_FILE_DAMAGED_TEXT");
    game.Press("okButton");
    EXPECT_FALSE(IntentReceiver::instance->CheckFileOpen());
    EXPECT_FALSE(Files::Exists(game.Folders().cache / "teamsImported.data"));
}

/// Thousands of paths at once are no burden: a bounded number wait, and the player hears of the rest in one toast.
TEST(TeamFiles, ManyFilesAtOnceWaitInABoundedQueueAndWhatIsLostIsToldOnce) {
    const TemporaryFolder folder;
    GameDriver game;
    game.AllowLoggedErrors();
    Files::WriteSafely(folder.path / "last.qk71", "");
    std::vector<Path> files;
    // The loop makes one missing file less than may wait, last.qk71 takes the final place and
    // beyond.qk71 is one too many. With the 1000 given as already left out, the toast must speak
    // of 1001.
    for (std::size_t i = 1; i < IntentReceiver::MOST_WAITING; ++i) {
        files.push_back(folder.path / ("missing" + std::to_string(i) + ".qk71"));
    }
    files.push_back(folder.path / "last.qk71");
    files.push_back(folder.path / "beyond.qk71");
    IntentReceiver::instance->Receive(files, 1000);
    ASSERT_TRUE(IntentReceiver::instance->CheckFileOpen());
    WaitToShow(game, "last.qk71");
    const std::string most = std::to_string(IntentReceiver::MOST_WAITING);
    // The missing files share one line that gives their number and names the first.
    EXPECT_EQ(game.Toast(),
              Translate("EDITOR_FILES_UNREADABLE", std::to_string(IntentReceiver::MOST_WAITING - 1), "missing1.qk71") +
                  "\n" + Translate("EDITOR_FILES_LEFT_OUT", "1001", most));
    game.Press("noButton");

    IntentReceiver::instance->ReceiveHandedOver({folder.path / "gone.qk71", folder.path / "gone too.qk71"});
    game.WaitInRealTime([&] { return game.Toast().find("gone.qk71") != std::string::npos; }, "a toast");
    EXPECT_EQ(game.Toast(), Translate("EDITOR_FILES_UNREADABLE", "2", "gone.qk71"));
    EXPECT_FALSE(IntentReceiver::instance->CheckFileOpen());
}

/// What the player hears of one file that is not there.
std::string MissingToast(const std::string& name) {
    return Translate("EDITOR_FILE_UNREADABLE_BECAUSE", name, Util::SystemReason(ENOENT, ""));
}

/// A file whose open does not return, as on a mount that does not answer, holds up none that came with it: they are
/// told of and offered a moment later, and it waits on.
TEST(TeamFiles, AFileWhoseOpenDoesNotReturnHoldsUpNoOther) {
    const TemporaryFolder folder;
    // Made before the driver and so destroyed after it: the open is still held while the game
    // closes.
    const HeldOpens deadMount("held.qk71");
    GameDriver game;
    game.AllowLoggedErrors();
    Files::WriteSafely(folder.path / "Italia.qk71", TeamFile::Write(SmallWorld({"ITA"}, 1)));
    // The held file comes first, where it would block the others if they were opened one after
    // another.
    IntentReceiver::instance->Receive(
        {folder.path / "held.qk71", folder.path / "missing.qk71", folder.path / "Italia.qk71"});
    ASSERT_TRUE(IntentReceiver::instance->CheckFileOpen());
    WaitToShow(game, "Italia.qk71");
    EXPECT_EQ(game.Toast(), MissingToast("missing.qk71"));
    game.Press("noButton");
    EXPECT_TRUE(IntentReceiver::instance->CheckFileOpen()) << "the held file no longer waits";
}

/// A file whose question the end left unanswered is asked about at the next start, and one whose copy the end cut
/// short is named there, and what it left cleared.
TEST(TeamFiles, WhatTheEndLeftIsOfferedOrNamedAtTheNextStart) {
    const TemporaryFolder folder;
    GameDriver game;
    game.AllowLoggedErrors();
    Files::WriteSafely(folder.path / "Italia.qk71", TeamFile::Write(SmallWorld({"ITA"}, 1)));
    IntentReceiver::instance->Receive({folder.path / "Italia.qk71"});
    ASSERT_TRUE(IntentReceiver::instance->CheckFileOpen());
    WaitToShow(game, "Italia.qk71");
    const Path received = game.Folders().cache / "received";
    game.Restart([&] {
        // The original is removed during the restart, so the question at the next start can come
        // only from the game's own copy.
        std::filesystem::remove(folder.path / "Italia.qk71");
        // A name with a half-written .temp beside it and no finished .data is what a copy cut
        // short looks like.
        Files::WriteSafely(received / "7.name", (folder.path / "cut.qk71").string());
        Files::WriteSafely(received / "7.data.temp", "{\"fileName\": ");
    });
    ASSERT_TRUE(IntentReceiver::instance->CheckFileOpen());
    WaitToShow(game, "Italia.qk71");
    EXPECT_EQ(game.Toast(), Translate("EDITOR_FILE_COPY_CUT", "cut.qk71"));
    // The two files numbered 7 are gone, while the unanswered copy stays until its reading is
    // done.
    EXPECT_THAT(Files::List(received), ElementsAre(received / "0.data", received / "0.name"));
    game.Press("yesButton");
    game.WaitInRealTime([] { return !LoadAndSavingTeams::instance->IsReadingSharedFile(); }, "reading the file");
    EXPECT_THAT(Files::List(received), testing::IsEmpty());
}

/// Files refused for different reasons are each told with their own, in one toast; a full disk for the game's copy is
/// told as such, not as a file that cannot be opened.
TEST(TeamFiles, EachRefusedFileIsToldWithItsOwnReason) {
    const TemporaryFolder folder;
    GameDriver game;
    game.AllowLoggedErrors();
    Files::WriteSafely(folder.path / "huge.qk71", "");
    // Setting the size writes no content, so the disk need not fill up where the file system keeps
    // files sparse. The wide type is needed: 10 shifted by 30 is 10737418240, too large for a
    // 32-bit int.
    std::filesystem::resize_file(folder.path / "huge.qk71", std::uintmax_t{10} << 30);
    Files::WriteSafely(folder.path / "Italia.qk71", TeamFile::Write(SmallWorld({"ITA"}, 1)));
    const Path tooLong = folder.path / std::string(5000, 'x') / "long.qk71";
    IntentReceiver::instance->Receive({folder.path / "missing.qk71", folder.path / "huge.qk71", tooLong});
    // longer.qk71 comes only as a name, with no path to open; together with long.qk71 it is
    // counted as 2 in the toast's last line.
    IntentReceiver::instance->ReceiveHandedOver({}, 0, {}, {"longer.qk71"});
    ASSERT_TRUE(IntentReceiver::instance->CheckFileOpen());
    game.WaitInRealTime([&] { return !game.Toast().empty(); }, "a toast");
    EXPECT_EQ(game.Toast(), MissingToast("missing.qk71") + "\n" + Translate("EDITOR_FILE_OVER_SIZE", "huge.qk71") +
                                "\n" + Translate("EDITOR_FILES_PATH_TOO_LONG", "2", "longer.qk71"));

    {
        // The file is opened, then the name beside its copy, whose first write finds the disk full.
        const DiskFault diskFull(2, DiskFault::Effect::Fail, DiskFault::Reach::EveryThread);
        IntentReceiver::instance->ReceiveHandedOver({folder.path / "Italia.qk71"});
        // Waits for this file's name, as the toast from before may still be up.
        game.WaitInRealTime([&] { return game.Toast().find("Italia.qk71") != std::string::npos; }, "a toast");
        // Makes sure that the fault struck the write and not one of the opens before it, which
        // would test a different failure.
        EXPECT_EQ(diskFull.FailedCall(), "write");
    }
    EXPECT_EQ(game.Toast(), Translate("EDITOR_FILE_NO_SPACE", "Italia.qk71"));
    EXPECT_FALSE(IntentReceiver::instance->CheckFileOpen());
}

TEST(TeamFiles, AFileHandedOverByALaterStartWaitsForTheMenuAndComesAtOnceDuringACareer) {
    const TemporaryFolder folder;
    GameDriver game;
    game.AllowLoggedErrors();
    Files::WriteSafely(folder.path / "early.qk71", "");
    Files::WriteSafely(folder.path / "midseason.qk71", "");
    // Comes before the menu is reached, so the question has to wait until there is a menu to show
    // it over.
    IntentReceiver::instance->ReceiveHandedOver({folder.path / "early.qk71"});
    Journey player(game);
    player.StartToMenu();
    WaitToShow(game, "early.qk71");
    game.Press("noButton");

    player.OpenNewGame();
    player.SetUpCoach("Ana Ribeiro");
    player.BeginCareer();
    IntentReceiver::instance->ReceiveHandedOver({folder.path / "midseason.qk71"});
    WaitToShow(game, "midseason.qk71");
    game.Press("yesButton");
    WaitToShow(game, "EDITOR_FILE_DAMAGED_TEXT");
    game.Press("okButton");
    EXPECT_EQ(game.TopView(), "TeamMainView");
}

/// A named pipe with a team file's name is opened without waiting for a writer and turned away as it was opened; the
/// frames go on.
TEST(TeamFiles, ANamedPipeChosenInTheBrowserIsTurnedAwayAtOnce) {
    const Home user;
    // Nothing ever opens this pipe for writing, so an ordinary blocking open for reading would not
    // return.
    ASSERT_EQ(mkfifo((user.home / "Downloads" / "x.qk71").c_str(), 0600), 0);
    GameDriver game;
    game.AllowLoggedErrors();
    OpenTeamFileBrowser();
    ASSERT_THAT(game.Texts("items"), ElementsAre("x.qk71"));
    game.Press("items/0");
    game.Press("items/0");
    // It was never read, so it is not called damaged.
    WaitToShow(game, Translate("EDITOR_FILE_NOT_OPENED_TEXT", Translate("REASON_NOT_REGULAR")));
    game.Press("okButton");
    EXPECT_EQ(game.TopView(), "");
}

/// A comparing that fails, as when memory runs out, closes its progress, says so and changes nothing; the next
/// received file is read and compared.
TEST(TeamFiles, AComparingThatFailsSaysSoAndTheNextFileComes) {
    const TemporaryFolder folder;
    GameDriver game;
    game.AllowLoggedErrors();
    // The whole list as text, so that any change the file format records shows in the comparison
    // below.
    const std::string before = TeamFile::Write(LocalTeams());
    std::vector<DbTeam> strangers(3, LocalTeams().AllTeams[0]);
    for (std::size_t i = 0; i < strangers.size(); ++i) {
        // Unknown IDs on three copies of a local club, so that they are namesakes to compare
        // rather than clubs already known.
        strangers[i].teamID = "stranger" + std::to_string(i);
    }
    for (const char* name : {"first.qk71", "second.qk71"}) {
        Files::WriteSafely(folder.path / name, TeamFile::Write(SharedFile(strangers)));
    }
    IntentReceiver::instance->Receive({folder.path / "first.qk71"});
    ASSERT_TRUE(IntentReceiver::instance->CheckFileOpen());
    WaitToShow(game, "first.qk71");
    {
        // The fault lasts only for this block; the second file must then be read and compared as
        // usual, in the same game.
        const ComparingFault outOfMemory;
        game.Press("yesButton");
        WaitToShow(game, "EDITOR_FILE_COMPARING_FAILED_TEXT");
    }
    EXPECT_FALSE(game.IsOpen("LoadingWithProgressView"));
    game.Press("okButton");
    EXPECT_EQ(TeamFile::Write(LocalTeams()), before);

    IntentReceiver::instance->ReceiveHandedOver({folder.path / "second.qk71"});
    WaitToShow(game, "second.qk71");
    game.Press("yesButton");
    game.WaitInRealTime([] { return !LoadAndSavingTeams::instance->IsReadingSharedFile(); }, "reading the file");
    game.WaitForView("PackageLoadedPopUp");
}

TEST_F(Tour, TeamFiles) {
    const Home user;
    create_directories(user.home / "Downloads" / "Old leagues");
    for (const char* name : {"Liga dos Amigos.qk71", "South America 2026.qk71"}) {
        Files::WriteSafely(user.home / "Downloads" / name, "");
    }
    OpenTeamFileBrowser();
    game.Press("items/1");
    Shoot();
    game.Back();
    OpenShareTeams(std::vector{LocalTeams().AllTeams[0], LocalTeams().AllTeams[1]});
    // The first shot of the form has only its file name filled in; the next comes after the file
    // was written.
    game.Type("fileName", "Liga dos Amigos");
    Shoot();
    FillInAndSend(game, "Liga dos Amigos");
    Shoot();
}

}  // namespace
