/*
 * Opens the options, waits for ParametersView and takes their picture.
 */
#include "driver/Tour.h"
#include "ui/ScreenController.h"

TEST_F(Tour, Options) {
    Screens().ShowOptionsView();
    game.WaitForView("ParametersView");
    Shoot("options");
}
