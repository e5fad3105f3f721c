#include <gtest/gtest.h>

#include "driver/GameDriver.h"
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
    game.Type("height", "1,75");
    game.Choose("foot", 1);
    game.Back();

    EXPECT_EQ(saves, 1);
    EXPECT_EQ(form->GetParameterValue("name", std::string()), "Bea");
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
    EXPECT_EQ(shading, (std::vector<std::string>{"false", "false", "true", "false", "false", "true", "false", "false",
                                                 "false"}));
}

TEST(Form, TheOptionsFoldToOneSectionWhichOpensFirstNextTime) {
    GameDriver game;
    game.Resize(GameDriver::PORTRAIT);
    Screens().ShowOptionsView();
    game.WaitForView("ParametersView");
    const int allRows = game.RowCount("rows");
    game.Press("simulationModeTotal");
    game.Press("simulationModeTotal");
    game.PressText("OPTIONS_SIMULATION");
    EXPECT_LT(game.RowCount("rows"), allRows / 2);
    game.PressText("OPTIONS_SOUNDS");
    game.Slide("soundMusicVolume", 80);
    EXPECT_EQ(SoundManager::instance->VolumeMusic(), 80);
    game.Press("backButton");
    EXPECT_EQ(ZubafonOptions::instance->simulationMode, ZubafonOptions::SimulationMode::Total);

    game.Restart();
    Screens().ShowOptionsView();
    game.WaitForView("ParametersView");
    EXPECT_EQ(game.Property("soundMusicVolume", "value"), "80");
    EXPECT_EQ(game.FindRow("rows", "simulationModeTotal"), -1);
}

}  // namespace
