/*
 * Checks the list of saved games, first for loading and then for saving: its order, how it deals
 * with files it can't read, and which names a save may take. Small files written straight into the
 * save folder stand for real saves, so dates and damage can be chosen freely. The list is then
 * opened through Screens(), and each test compares its rows with the files on disk.
 */
#include <gmock/gmock.h>

#include "driver/GameDriver.h"
#include "engine/DataManager.h"
#include "engine/GameFiles.h"
#include "engine/save/SaveFile.h"
#include "engine/save/SavedGames.h"
#include "services/LanguageController.h"
#include "ui/ScreenController.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

using Summary = SavedGamesShortInfo::SavedGame;

/// A file with only what the list reads of a save: its version and its summary.
void WriteHead(const std::string& name, const Summary& summary) {
    std::string bytes;
    // The version comes first and the summary right after it. The damaged file below is made by
    // stopping after the version.
    SaveFile::WriteVersion(bytes);
    SaveFile::WriteSummary(bytes, summary);
    Files::WriteSafely(SavedGames::PathOf(name), bytes);
}

// The hour is the same throughout, so only the day decides the order. A date of zeros stands for a
// save without one.
Summary SavedOn(int year, int month, int day, std::vector<SavedGamesShortInfo::CoachData> coaches = {}) {
    return {.coachesData = std::move(coaches), .date = {.year = year, .month = month, .day = day, .hour = 10}};
}

// Returns the names in the order of the rows on the screen, which is what the tests on sorting
// compare.
std::vector<std::string> Names(GameDriver& game) {
    std::vector<std::string> names;
    for (int row = 0; row < game.RowCount("savedGames"); ++row) {
        names.push_back(game.RowField("savedGames", row, "name"));
    }
    return names;
}

}  // namespace

TEST(SavedGames, ListTheAutomaticSaveFirstThenTheNewestAndThoseWithoutASummaryLast) {
    GameDriver game;
    WriteHead("Spring", SavedOn(2024, 3, 5, {{"Ana Ribeiro", "Rovers"}, {"Bruno", ""}}));
    WriteHead("Autumn", SavedOn(2024, 10, 1));
    // The oldest of the dated saves, so its place at the top cannot come from its date.
    WriteHead(std::string(AUTOSAVE_DEFAULT_NAME), SavedOn(2023, 1, 1));
    WriteHead("Undated", SavedOn(0, 0, 0));
    std::string damaged;
    SaveFile::WriteVersion(damaged);
    // A right version makes this a save, listed last for want of a summary. The next file has no
    // version and does not appear in the list at all.
    Files::WriteSafely(SavedGames::PathOf("Damaged"), damaged + "no summary");
    Files::WriteSafely(SavedGames::PathOf("Foreign"), "not a save at all");
    game.AllowLoggedErrors();

    Screens().ShowSaveLoadView(false, {}, {});
    EXPECT_THAT(Names(game),
                ElementsAre(Translate("LABELS_AUTOSAVE_FILE_NAME"), "Autumn", "Spring", "Undated", "Damaged"));
    EXPECT_EQ(game.RowField("savedGames", 2, "date"), "05/03/2024");
    EXPECT_EQ(game.RowField("savedGames", 3, "date"), "");
    EXPECT_THAT(game.Texts("savedGames/2"), Contains(Translate("COACH_UNEMPLOYED")));

    // Row 4 is the damaged save. Failing to load it must leave the list open for another choice.
    game.Press("savedGames/4");
    EXPECT_TRUE(game.Shows(Translate("SAVELOAD_ERRORLOADING", Translate("SAVELOAD_REASON_DAMAGED"))));
    game.Press("okButton");
    EXPECT_EQ(game.TopView(), "SaveLoadView");

    for (const char* name : {"Autumn", "Spring", "Undated", "Damaged"}) {
        // Looked up again each time, because a deletion moves up the rows below it.
        game.Press(fmt::format("savedGames/{0}/deleteButton", game.FindRow("savedGames", name)));
        game.Press("yesButton");
        EXPECT_FALSE(Files::Exists(SavedGames::PathOf(name)));
    }
    EXPECT_THAT(Names(game), ElementsAre(Translate("LABELS_AUTOSAVE_FILE_NAME")));
    game.Press("savedGames/0/deleteButton");
    game.Press("yesButton");
    // The foreign file is still in the folder, but it is no save, so the list counts as empty and
    // closes after the message.
    EXPECT_TRUE(game.Shows("SAVELOAD_NOSAVESFOUND"));
    game.Press("okButton");
    EXPECT_EQ(game.TopView(), "");
}

TEST(SavedGames, AReplacedSaveMayTakeANewNameButNotThatOfAnotherSave) {
    GameDriver game;
    game.PrepareCareer();
    WriteHead("Spring", SavedOn(2024, 3, 5));
    WriteHead("Autumn", SavedOn(2024, 10, 1));
    WriteHead(std::string(AUTOSAVE_DEFAULT_NAME), SavedOn(2025, 1, 1));
    int backs = 0;
    Screens().ShowSaveLoadView(true, {}, [&backs] { ++backs; });
    // When saving, an empty slot heads the list and the automatic save is not offered for
    // replacement.
    EXPECT_THAT(Names(game), ElementsAre(Translate("SAVELOAD_EMPTYFILE"), "Autumn", "Spring"));

    game.Press("savedGames/0");
    // The first step back only leaves the naming of the save. The back action runs when the list
    // itself is left.
    game.Back();
    EXPECT_EQ(game.TopView(), "SaveLoadView");
    EXPECT_EQ(backs, 0);

    game.Press("savedGames/2");
    EXPECT_EQ(game.Property("inputField", "text"), "Spring");
    const std::string longName(300, 'x');
    // Each refusal must leave the name field open with Spring still the save to replace, since the
    // next round types into the same field. The names fail in turn as another save's, blank,
    // holding a path separator, a folder reference, 300 characters long, and the automatic save's
    // own.
    for (const auto& [typed, refusal] : {std::pair<std::string, std::string>{"Autumn", "SAVELOAD_ALREADYEXISTS"},
                                         {"   ", "SAVELOAD_EMPTYNAME"},
                                         {"Spring/2", "SAVELOAD_INVALIDNAME"},
                                         {"..", "SAVELOAD_INVALIDNAME"},
                                         {longName, "SAVELOAD_NAMETOOLONG"},
                                         {std::string(AUTOSAVE_DEFAULT_NAME), "SAVELOAD_AUTOSAVENAME"}}) {
        game.Type("inputField", typed);
        game.Press("saveButton");
        EXPECT_TRUE(game.Shows(refusal)) << typed;
        game.Press("okButton");
    }
    // The spaces are trimmed, as the file name below shows.
    game.Type("inputField", " Winter ");
    game.Press("saveButton");
    game.WaitUntil([&game] { return !game.IsOpen("SaveLoadView"); }, "the save");

    EXPECT_EQ(DataManager::instance->saveFileName, "Winter");
    EXPECT_TRUE(Files::Exists(SavedGames::PathOf("Winter")));
    EXPECT_TRUE(Files::Exists(SavedGames::PathOf("Autumn")));
    // Saving over Spring under a new name leaves one file, not two. The automatic save goes as
    // well, while Autumn is untouched.
    EXPECT_FALSE(Files::Exists(SavedGames::PathOf("Spring")));
    EXPECT_FALSE(Files::Exists(SavedGames::PathOf(AUTOSAVE_DEFAULT_NAME)));

    Screens().ShowSaveLoadView(true, {}, [&backs] { ++backs; });
    // Winter has just been saved, so it is newer than Autumn and stands above it.
    EXPECT_THAT(Names(game), ElementsAre(Translate("SAVELOAD_EMPTYFILE"), "Winter", "Autumn"));
    // A save from the empty slot replaces nothing, and another save's name is refused there too.
    game.Press("savedGames/0");
    game.Type("inputField", "Autumn");
    game.Press("saveButton");
    EXPECT_TRUE(game.Shows("SAVELOAD_ALREADYEXISTS"));
    game.Press("okButton");
    // The first step back leaves the name, the second the list. The count of one at the end also
    // shows that the completed save did not run the back action.
    game.Back();
    game.Back();
    EXPECT_EQ(game.TopView(), "");
    EXPECT_EQ(backs, 1);
}
