#include <gmock/gmock.h>

#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace {

struct StorageTest : testing::Test {
    TemporaryFolder folder;
    Path file = folder.path / "deep" / "file";
};

TEST_F(StorageTest, AFailedWriteLeavesTheOldFile) {
    Files::WriteSafely(file, "old");
    EXPECT_THROW(Files::WriteSafely(file, "new", folder.path / "missing" / "temp"), Files::WriteError);
    EXPECT_EQ(Files::Read(file), "old");
    Files::WriteSafely(file, "new");
    EXPECT_EQ(Files::Read(file), "new");
    EXPECT_THAT(Files::List(file.parent_path()), testing::ElementsAre(file));
}

TEST_F(StorageTest, PreferencesKeepTheirKindsFromRunToRun) {
    {
        Preferences preferences(file);
        preferences.SetInt("whole", -3);
        preferences.SetFloat("fraction", 2);
        preferences.SetString("text", "São \"Paulo\"\n");
    }
    const Preferences preferences(file);
    EXPECT_EQ(preferences.GetInt("whole"), -3);
    EXPECT_EQ(preferences.GetFloat("fraction"), 2);
    EXPECT_EQ(preferences.GetString("text"), "São \"Paulo\"\n");
    EXPECT_EQ(preferences.GetInt("text", 7), 7);
}

TEST_F(StorageTest, DamagedPreferencesGiveDefaults) {
    for (const std::string& damaged : {std::string(), std::string("{\"volume\": 4"), std::string("[1]"),
                                       std::string("{\"volume\": [1]}"), std::string(100'000, '[')}) {
        Files::WriteSafely(file, damaged);
        EXPECT_EQ(Preferences(file).GetInt("volume", 40), 40);
    }
}

TEST_F(StorageTest, TheUsersSettingsOverrideTheDefaults) {
    LogCapture log;
    Files::WriteSafely(file, "# deviceIdSalt = no\r\nserverRootProduction = http://localhost/?a=b \r\nmisspelt = 1");
    const Settings settings(file);
    EXPECT_EQ(settings.Get("serverRootProduction"), "http://localhost/?a=b");
    EXPECT_EQ(settings.Get("deviceIdSalt").size(), 14U);
    EXPECT_THAT(log.Take(), testing::ElementsAre(testing::HasSubstr("misspelt")));
}

}  // namespace
