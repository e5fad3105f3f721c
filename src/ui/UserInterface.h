#pragma once

#include "ui/ScreenController.h"
#include "ui/ViewStack.h"
#include "ui/quick/GameWindow.h"
#include "ui/quick/ScreenshotKey.h"
#include "ui/quick/Templates.h"

/// The parts of the user interface, in the order they are built. It needs the services; its window starts hidden.
struct UserInterface {
    Templates templates;
    GameWindow window;
    ScreenshotKey screenshotKey{window};
    ScreenController screens;
    ViewStack views;
};
