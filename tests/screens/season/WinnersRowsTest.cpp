/*
 * Builds one row of winners by hand and presses it twice: while its titles screen is open, and
 * after that screen has gone.
 */
#include <gtest/gtest.h>

#include "driver/GameDriver.h"
#include "model/competition/Podium.h"
#include "screens/season/TitlesView.h"
#include "screens/season/WinnersRows.h"
#include "ui/ScreenController.h"

namespace {

// Runs the action stored in the row directly, which works without the row being on a screen.
void PressLabel(const Row& row) {
    const auto& action = std::get<std::shared_ptr<const UiValue::Action>>(row.Find("pressLabel")->Content());
    (*action)({});
}

TEST(WinnersRows, AYearClosesItsScreenOnceAndARowOfAClosedScreenDoesNothing) {
    GameDriver game;
    game.PrepareCareer();
    Screens().ShowTitlesView(nullptr);
    const ViewPointer<TitlesView> titles = game.Find<TitlesView>();
    const Row row = LastWinnersRow(2031, Podium(), *titles.Get());

    PressLabel(row);
    EXPECT_FALSE(titles);
    game.WaitForView("LastYearWinnersView");
    game.Back();
    game.Step(2);

    PressLabel(row);
    // Gives a wrongly opened screen time to appear before the check.
    game.Step(2);
    EXPECT_FALSE(game.IsOpen("LastYearWinnersView"));
}

}  // namespace
