/*
 * Takes the options through their whole round: stored preferences are read into the options, shown
 * as a form of parameters, changed there, saved and read again. Tests on one set of services use
 * the fixture, while the one about a restart builds two sets over the same folder. The rest covers
 * bounds, resetting and deleting, labels in each language, passwords kept out of the preferences,
 * and how a form arranges its rows.
 */
#include <QCoreApplication>
#include <gmock/gmock.h>

#include "services/ListOfParameters.h"
#include "support/TestServices.h"

using testing::ElementsAre;
using Util::ManageOption;

namespace {

struct OptionsTest : testing::Test, TestServices {
    // Has the options fill a new form, as a screen would get it, and returns it by value so that a
    // test can change it freely.
    ListOfParameters Form() {
        ListOfParameters form;
        options.ManageOptions({ManageOption::CreateParameter, &form});
        return form;
    }
};

TEST(Options, WhatTheFormSavedIsThereOnTheNextRun) {
    const TemporaryFolder folder;
    {
        // The first services end with this block, before the next ones read the same folder. The
        // folder is declared outside and outlives both.
        Services firstRun(AppFolders::Below(folder.path));
        ListOfParameters form;
        // Set on the options and not through the form, to show that saving the form keeps it.
        firstRun.options.rankingLimitRecords = 70;
        firstRun.options.ManageOptions({ManageOption::CreateParameter, &form});
        for (const auto& [id, value] : std::map<std::string, ZubParameter::Value>{{"simulationModeOff", false},
                                                                                  {"simulationModePartial", true},
                                                                                  {"simulationFlagMatch", true},
                                                                                  {"screenRotationAuto", false},
                                                                                  {"screenRotationPortraitUp", true},
                                                                                  {"pauseOnTaskSwitch", false},
                                                                                  {"soundMusicVolume", 15},
                                                                                  {"maxInvitaionsPerMatch", -2}}) {
            // The lookup gives null for an unknown id, so the ids above must match the form's
            // letter for letter.
            form.FindParameterById(id)->value = value;
        }
        firstRun.options.ParametersSaved(form);
    }
    const Services next(AppFolders::Below(folder.path));
    EXPECT_TRUE(next.options.IsSimulationFlagActive(ZubafonOptions::SimulationFlag::Match));
    EXPECT_FALSE(next.options.IsSimulationFlagActive(ZubafonOptions::SimulationFlag::Other));
    EXPECT_EQ(next.application.Orientation(), ScreenOrientation::Portrait);
    // The option and the setting are opposites: pausing on a task switch was turned off, so the
    // application runs on in the background.
    EXPECT_TRUE(next.application.runInBackground);
    EXPECT_EQ(next.sound.VolumeMusic(), 15);
    EXPECT_EQ(next.options.maxInvitaionsPerMatch, -2);
    EXPECT_EQ(next.options.rankingLimitRecords, 70);
}

TEST_F(OptionsTest, StoredValuesAreClampedToTheirBounds) {
    preferences.SetInt("soundMusicVolume", 250);
    preferences.SetInt("goalFrequency", -3);
    preferences.SetInt("numDivisionsMax-3", 1);
    // The maximum of 1 lies below the minimum of 3 stored for the same index, so the minimum wins
    // and the maximum becomes 3.
    preferences.SetInt("numDivisionsMin-3", 3);
    options.ReadOptions();
    EXPECT_EQ(sound.VolumeMusic(), 100);
    EXPECT_EQ(options.goalFrequency, 0);
    EXPECT_EQ(options.numDivisionsLeagueMax[3], 3);
}

TEST_F(OptionsTest, ResetAndDeleteFollowEachOptionsPermissions) {
    options.matchDuration = 20;
    options.newGameCountries = "POR";
    options.SaveOptions();
    // Resetting works option by option: the duration returns from 20 to 90, while the chosen
    // countries stay. Deleting is just as selective and leaves the simulation mode stored.
    options.ManageOptions({ManageOption::ResetDefaultValue});
    EXPECT_EQ(options.matchDuration, 90);
    EXPECT_EQ(options.newGameCountries, "POR");
    options.ManageOptions({ManageOption::DeleteFromCache});
    EXPECT_FALSE(preferences.HasKey("matchDuration"));
    EXPECT_TRUE(preferences.HasKey("simulationModeOff"));
}

TEST_F(OptionsTest, ADesktopOffersNoVibrationSwitchButKeepsTheStoredChoice) {
    preferences.SetInt("vibrationEnabled", 1);
    options.ReadOptions();
    EXPECT_TRUE(sound.vibrationEnabled);
    ListOfParameters form = Form();
    EXPECT_EQ(form.FindParameterById("vibrationEnabled"), nullptr);
    EXPECT_NE(form.FindParameterById("soundEnabled"), nullptr);
    // The form has no row for vibration. Saving must take that as no change, not as switched off.
    options.ParametersSaved(form);
    EXPECT_TRUE(sound.vibrationEnabled);
    EXPECT_EQ(preferences.GetInt("vibrationEnabled"), 1);
}

TEST_F(OptionsTest, TheFormHasItsSectionsAndATextForEveryLabelInEveryLanguage) {
    // Has to stay subscribed through the loop, as it is what reports a label without a text.
    const Subscription watching =
        language.keyMissing.Subscribe([](std::string_view key) { EXPECT_FALSE(key.starts_with("ID:")) << key; });
    for (const std::string& code : language.languagesSupported) {
        language.SetLanguage(code);
        EXPECT_EQ(std::ranges::count(Form().rows, ZubParameterType::SectionTitle, &ZubParameter::type), 12) << code;
    }
    // A changed volume is heard at once, without saving the form. The temporary form lives to the
    // end of this statement, so the pointer into it holds.
    Form().FindParameterById("soundEffectsVolume")->OnValueChanged(30);
    EXPECT_EQ(sound.VolumeSound(), 30);
}

TEST_F(OptionsTest, PasswordsFoundInThePreferencesMoveToTheCredentialStore) {
    preferences.SetString("allRecordedCoachGuids", "one,two");
    // Passwords belong to the ids by position: the empty piece before the comma goes with "one",
    // and "secret" with "two".
    preferences.SetString("allRecordedCoachPasswords", ",secret");
    options.ReadOptions();
    options.SaveOptions();
    preferences.Save();
    EXPECT_THAT(*Files::Read(path / "config" / "preferences.json"), testing::Not(testing::HasSubstr("secret")));

    std::vector<std::string> passwords;
    scenes.routines.Start([&]() -> Routine {
        passwords.push_back(co_await credentials.Read("two"));
        passwords.push_back(co_await credentials.Read("one"));
    });
    // The answers come asynchronously, so events and the clock are driven until both are in. "two"
    // is asked first, which is why "secret" comes first below.
    while (passwords.size() < 2) {
        QCoreApplication::processEvents();
        clock.Step();
    }
    EXPECT_THAT(passwords, ElementsAre("secret", ""));
}

TEST_F(OptionsTest, AFormGroupsItsRowsAndRefreshesThemById) {
    ListOfParameters form;
    form.RegisterParameter("kept", "First", true, false);
    form.StartSection("Dropped");
    form.StartSection("Shown");
    form.StartSubSection("Group");
    form.RegisterParameter("radio", "Radio", true, true);
    // The id "kept" exists already, so no row is added: the first row keeps its name and takes the
    // value 5. With the empty section dropped, four rows remain: First, Shown, Group and Radio.
    form.RegisterParameter("kept", "Second", 5, 0, 10);

    ASSERT_EQ(form.rows.size(), 4U);
    EXPECT_EQ(form.rows[0].displayName, "First");
    EXPECT_EQ(form.rows[1].id, "Parameter0001");
    EXPECT_EQ(std::pair(form.rows[3].sectionId, form.rows[3].subSectionId), std::pair(1, 0));
    EXPECT_EQ(form.GetParameterValue("kept", 0), 5);
    // An unknown id is answered with index -1, whereas asking for a bool as a number throws.
    EXPECT_EQ(form.GetParameterValue("absent").index, -1);
    EXPECT_ANY_THROW(form.GetParameterValue("radio", 0));
}

}  // namespace
