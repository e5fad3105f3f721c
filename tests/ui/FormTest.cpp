/*
 * Tests the parameter editor through the running game: how edits reach the form, how rows are
 * shaded and aligned, and how sections fold. A test registers parameters on a shared
 * ListOfParameters, shows it and then acts on rows by id. Rows registered without an id of their
 * own get one from their kind and their position in the form, titles included, such as
 * ReadOnly0001 after a first title. The section last opened is remembered between openings, so the
 * folding tests depend on the order of their presses.
 */
#include <gtest/gtest.h>

#include "driver/GameDriver.h"
#include "platform/Preferences.h"
#include "services/ListOfParameters.h"
#include "services/SoundManager.h"
#include "services/ZubafonOptions.h"
#include "ui/ScreenController.h"

namespace {

TEST(Form, HandsBackWhatWasEditedAndKeepsANumberThatDoesNotParse) {
    GameDriver game;
    const auto form = std::make_shared<ListOfParameters>();
    form->RegisterParameter("name", "Name", std::string("Ana"));
    form->RegisterParameter("age", "Age", 30);
    form->RegisterParameter("height", "Height", 1.5F);
    form->RegisterParameter("foot", "Foot", ZubParameter::Choice{0, {"Left", "Right"}});
    int saves = 0;
    Screens().ShowParameterEditor("Title", form, [&](ListOfParameters&) { ++saves; });
    game.Type("name", "Bea");
    game.Type("age", "old");
    // The comma is read as a decimal sign. 1.75 has an exact binary form, so the plain comparison
    // below holds.
    game.Type("height", "1,75");
    game.Choose("foot", 1);
    game.Back();

    // Four fields were edited, yet the callback has run once: saving belongs to leaving the
    // editor, not to each change.
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(form->GetParameterValue("name", std::string()), "Bea");
    // Text that is not a number leaves the age at its former 30 and does not stop the other fields
    // from being saved.
    EXPECT_EQ(form->GetParameterValue("age", 0), 30);
    EXPECT_EQ(form->GetParameterValue("height", 0.0F), 1.75F);
    EXPECT_EQ(form->GetParameterValue("foot").index, 1);
}

TEST(Form, EveryTitleAndSubtitleStartsTheShadingAgain) {
    GameDriver game;
    const auto form = std::make_shared<ListOfParameters>();
    form->StartSection("Club");
    form->RegisterReadOnlyParameter("Name", std::string("Salacoy"));
    form->RegisterReadOnlyParameter("Founded", 1921);
    form->StartSubSection("Ground");
    form->RegisterReadOnlyParameter("Seats", 12000);
    form->RegisterReadOnlyParameter("Pitch", std::string("Grass"));
    form->RegisterReadOnlyParameter("Roof", std::string("None"));
    form->StartSection("Coach");
    form->RegisterReadOnlyParameter("Name", std::string("Ana"));
    Screens().ShowParameterEditor("Title", form, {});

    std::vector<std::string> shading;
    for (int row = 0; row < game.RowCount("rows"); ++row) {
        shading.push_back(game.RowField("rows", row, "shaded"));
    }
    // Shading alternates from the first row after a title, which is plain. Under Ground, Seats is
    // plain, Pitch shaded and Roof plain again; Coach then starts over, so its Name is plain too.
    EXPECT_EQ(shading, (std::vector<std::string>{"false", "false", "true", "false", "false", "true", "false", "false",
                                                 "false"}));
}

TEST(Form, ValuesAndButtonTextsTakeTheirRowsAlignment) {
    GameDriver game;
    const auto form = std::make_shared<ListOfParameters>();
    form->RegisterReadOnlyParameter("Founded", 1921);
    form->RegisterReadOnlyParameter("Ground", std::string("Estádio do Vale"), TextAlignment::Left);
    form->RegisterReadOnlyParameter("Seats", 12000, TextAlignment::Right);
    form->RegisterButtonParameter("Salary", {"€ 8,600", true, "", {}});
    form->RegisterButtonParameter("Offer", {"€ 0", false, "", {}, TextAlignment::Center});
    Screens().ShowParameterEditor("Title", form, {});

    const auto alignment = [&](const std::string& path) { return game.Property(path, "horizontalAlignment"); };
    // Without an alignment of its own a read-only value is centred, while the text of a button row
    // goes to the right.
    EXPECT_EQ(alignment("ReadOnly0000"), "AlignHCenter");
    EXPECT_EQ(alignment("ReadOnly0001"), "AlignLeft");
    EXPECT_EQ(alignment("ReadOnly0002"), "AlignRight");
    EXPECT_EQ(alignment("Button0003/secondText"), "AlignRight");
    EXPECT_EQ(alignment("Button0004/secondText"), "AlignHCenter");
    // The value has room beside its label, so that the alignment shows.
    EXPECT_GT(std::stod(game.Property("ReadOnly0000", "width")),
              2 * std::stod(game.Property("ReadOnly0000", "contentWidth")));
    EXPECT_TRUE(game.ClippedTexts().empty());
}

TEST(Form, SectionsFoldOnlyAwayFromTheOneCountedAsOpen) {
    GameDriver game;
    const auto form = std::make_shared<ListOfParameters>();
    // Two sections share the text Club on purpose, so that the test can tell whether a section is
    // found by its text or by its row.
    for (const char* section : {"Club", "Coach", "Club"}) {
        form->StartSection(section);
        form->RegisterReadOnlyParameter("Name", std::string(section));
        form->RegisterReadOnlyParameter("Age", 30);
    }
    const auto show = [&] {
        Screens().ShowParameterEditor("Title", form, {}, false, GridViewMode::Normal, true);
        game.WaitForView("ParametersView");
    };
    const auto shownRows = [&] {
        std::vector<std::string> ids;
        for (int row = 0; row < game.RowCount("rows"); ++row) {
            ids.push_back(game.RowField("rows", row, "id"));
        }
        return ids;
    };

    // Nothing stored: the first section counts as open, so its title changes nothing.
    show();
    game.Press("Parameter0000");
    // Three sections of one title and two values each make nine rows, so nothing is folded yet.
    EXPECT_EQ(shownRows().size(), 9U);
    EXPECT_EQ(Preferences::instance->GetString("FoldoutTitle"), "");
    game.Press("Parameter0003");
    // Opening Coach folds the other two: three titles and two values remain.
    EXPECT_EQ(shownRows(), (std::vector<std::string>{"Parameter0000", "Parameter0003", "ReadOnly0004", "ReadOnly0005",
                                                     "Parameter0006"}));
    // Only the pressed section opens, although another has the same title: the rows are again
    // five, and the second is the first Club's Name.
    game.Press("Parameter0000");
    EXPECT_EQ(shownRows().size(), 5U);
    EXPECT_EQ(shownRows()[1], "ReadOnly0001");
    game.Back();

    // Of two titles with the stored text, the first opens.
    show();
    EXPECT_EQ(shownRows(), (std::vector<std::string>{"Parameter0000", "ReadOnly0001", "ReadOnly0002", "Parameter0003",
                                                     "Parameter0006"}));
}

TEST(Form, TheOptionsFoldToOneSectionWhichOpensFirstNextTime) {
    GameDriver game;
    game.Resize(GameDriver::PORTRAIT);
    Screens().ShowOptionsView();
    game.WaitForView("ParametersView");
    const int allRows = game.RowCount("rows");
    // The first section counts as open while none is stored, so its title changes nothing.
    game.PressText("OPTIONS_SIMULATION");
    EXPECT_EQ(game.RowCount("rows"), allRows);
    // The second press must not undo the choice; the mode is checked as Total after the view has
    // been left.
    game.Press("simulationModeTotal");
    game.Press("simulationModeTotal");
    // Scrolls far down the list to bring the developer section's title within reach.
    game.Wheel("rows", 100);
    game.PressText("OPTIONS_DEVELOPER");
    EXPECT_LT(game.RowCount("rows"), allRows / 2);
    game.PressText("OPTIONS_SOUNDS");
    game.Slide("soundMusicVolume", 80);
    // The volume is already in force while the options are still open.
    EXPECT_EQ(SoundManager::instance->VolumeMusic(), 80);
    game.Press("backButton");
    EXPECT_EQ(ZubafonOptions::instance->simulationMode, ZubafonOptions::SimulationMode::Total);

    // After the restart the sound section is the one unfolded, as it was the last one opened. The
    // simulation section is folded, so its row is not found and FindRow gives -1.
    game.Restart();
    Screens().ShowOptionsView();
    game.WaitForView("ParametersView");
    EXPECT_EQ(game.Property("soundMusicVolume", "value"), "80");
    EXPECT_EQ(game.FindRow("rows", "simulationModeTotal"), -1);
}

}  // namespace
