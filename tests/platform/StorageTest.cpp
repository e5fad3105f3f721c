/*
 * Checks reading and writing of files, preferences and settings, mainly when something goes wrong:
 * a write that fails, a path that is no regular file, damaged content, a disk that refuses
 * changes. A Preferences object in an inner block stands for one run of the program, and a later
 * object on the same path for the next. Faults and log capture are objects too, and their scope
 * decides which calls they affect.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "support/DiskFault.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace {

struct StorageTest : testing::Test {
    TemporaryFolder folder;
    // Built from the folder, so it has to be declared after it. Nothing here creates "deep"; the
    // first write does.
    Path file = folder.path / "deep" / "file";
};

TEST_F(StorageTest, AFailedWriteLeavesTheOldFile) {
    Files::WriteSafely(file, "old");
    // The temporary file is sent to a folder that doesn't exist, so the write fails before it
    // touches the old file.
    EXPECT_THROW(Files::WriteSafely(file, "new", folder.path / "missing" / "temp"), Files::WriteError);
    EXPECT_EQ(Files::Read(file), "old");
    Files::WriteSafely(file, "new");
    EXPECT_EQ(Files::Read(file), "new");
    // Just the file itself is listed, so neither write left a temporary file beside it.
    EXPECT_THAT(Files::List(file.parent_path()), testing::ElementsAre(file));
}

/// What is read is the regular file that was opened: a named pipe without a writer, a folder or a missing file is
/// turned away at once, and a path that names another file afterwards changes nothing.
TEST_F(StorageTest, OnlyARegularFileIsReadAndTheOneThatWasOpened) {
    Files::WriteSafely(file, "team file");
    const Path pipe = folder.path / "x.qk71";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    for (const Path& refused : {pipe, folder.path / "deep", folder.path / "missing"}) {
        EXPECT_THROW(Files::ReadableFile{refused}, Files::ReadError) << refused;
        EXPECT_EQ(Files::Read(refused), std::nullopt) << refused;
    }

    const Path link = folder.path / "link.qk71";
    std::filesystem::create_symlink(file, link);
    Files::ReadableFile opened(link);
    std::filesystem::remove(link);
    std::filesystem::create_symlink(pipe, link);
    EXPECT_EQ(opened.Size(), 9U);
    // The name has to lead to the opened file, because the link's own path now leads to the pipe,
    // which would be refused.
    EXPECT_EQ(Files::Read(opened.Name()), "team file");
    // Longer than the 9 bytes of the content, so the first read comes up short with 9 and the
    // second gives 0 for the end.
    std::string bytes(16, '\0');
    EXPECT_EQ(opened.Read(bytes.data(), bytes.size()), 9U);
    EXPECT_EQ(opened.Read(bytes.data(), bytes.size()), 0U);
}

TEST_F(StorageTest, PreferencesKeepTheirKindsFromRunToRun) {
    {
        Preferences preferences(file);
        preferences.SetInt("whole", -3);
        // A whole number stored as a float must still come back as a float.
        preferences.SetFloat("fraction", 2);
        preferences.SetString("text", "São \"Paulo\"\n");
    }
    const Preferences preferences(file);
    EXPECT_EQ(preferences.GetInt("whole"), -3);
    EXPECT_EQ(preferences.GetFloat("fraction"), 2);
    EXPECT_EQ(preferences.GetString("text"), "São \"Paulo\"\n");
    // A value of another kind counts as absent and gives the default.
    EXPECT_EQ(preferences.GetInt("text", 7), 7);
}

TEST_F(StorageTest, DamagedPreferencesGiveDefaultsAndAreKeptAside) {
    // The 100,000 open brackets would overflow the stack of a parser that calls itself for each
    // level. The last case is valid as a whole and only its value has the wrong kind, so it gives
    // the default without counting as damaged.
    const struct {
        std::string content;
        bool isDamaged;
    } CASES[] = {{"", true},
                 {"{\"volume\": 4", true},
                 {"[1]", true},
                 {std::string(100'000, '['), true},
                 {"{\"volume\": [1]}", false}};
    int keptAside = 0;
    for (const auto& [content, isDamaged] : CASES) {
        SCOPED_TRACE(content.substr(0, 20));
        Files::WriteSafely(file, content);
        {
            Preferences preferences(file);
            EXPECT_EQ(preferences.GetInt("volume", 40), 40);
            EXPECT_EQ(preferences.WasDamaged(), isDamaged);
            preferences.SetInt("volume", 50);
        }
        if (isDamaged) {
            // The copies are numbered upwards and none replaces an earlier one: four damaged cases
            // end as four copies beside the file, five files in all. Path(file) makes a copy,
            // because += would change the file's own path.
            EXPECT_EQ(Files::Read(Path(file) += fmt::format(".unreadable-{}", ++keptAside)), content);
        }
        EXPECT_EQ(Preferences(file).GetInt("volume"), 50);
    }
    EXPECT_EQ(Files::List(file.parent_path()).size(), 1U + keptAside);
}

TEST_F(StorageTest, DamagedPreferencesThatCannotBeMovedAreNotWrittenOver) {
    Files::WriteSafely(file, "{\"coaches\": \"Ana");
    {
        // In place before the preferences are read, so that it strikes the rename that moves the
        // damaged file aside.
        std::optional<DiskFault> cannotMove(std::in_place, 0);
        Preferences preferences(file);
        EXPECT_EQ(cannotMove->FailedCall(), "rename");
        cannotMove.reset();
        preferences.SetString("coaches", "Bia");
        {
            // While the file can't be moved, saving must leave it alone. The disk is writable
            // again before the preferences are destroyed, so their last save can move the file and
            // write "Bia".
            const ReadOnlyDisk disk;
            preferences.Save();
        }
        EXPECT_EQ(Files::Read(file), "{\"coaches\": \"Ana");
    }
    EXPECT_EQ(Files::Read(Path(file) += ".unreadable-1"), "{\"coaches\": \"Ana");
    EXPECT_EQ(Preferences(file).GetString("coaches"), "Bia");
}

TEST_F(StorageTest, TheUsersSettingsOverrideTheDefaults) {
    LogCapture log;
    // Only the first equals sign parts a name from its value, and the space and the carriage
    // return at the end are dropped. The line behind the # doesn't count, so that setting keeps
    // its default of 14 characters instead of "no".
    Files::WriteSafely(file, "# deviceIdSalt = no\r\nserverRootProduction = http://localhost/?a=b \r\nmisspelt = 1");
    const Settings settings(file);
    EXPECT_EQ(settings.Get("serverRootProduction"), "http://localhost/?a=b");
    EXPECT_EQ(settings.Get("deviceIdSalt").size(), 14U);
    EXPECT_THAT(log.Take(), testing::ElementsAre(testing::HasSubstr("misspelt")));
}

}  // namespace
