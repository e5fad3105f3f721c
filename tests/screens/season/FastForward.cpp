/*
 * Runs a GameManager against windowless screens, whose team view presses play until the wanted
 * season and day are reached. The inner block ends the loop before the real screens are put back
 * as the CareerScreens and Dialogs instances.
 */
#include "screens/season/FastForward.h"

#include "driver/GameDriver.h"
#include "engine/DataManager.h"
#include "engine/GameManager.h"
#include "services/ZubafonOptions.h"
#include "support/WindowlessScreens.h"
#include "ui/ScreenController.h"

void FastForward(GameDriver& game, int seasons, int days) {
    ZubafonOptions::instance->autoSave = false;
    ZubafonOptions::instance->extras.coachUnion = true;
    const GameProperties& properties = DataManager::instance->properties;
    const int lastSeason = properties.currentSeasonNumber + seasons;
    {
        WindowlessScreens screens;
        screens.acceptsInvitations = false;
        bool arrived = false;
        screens.teamView = [&](Team* team, Match*) {
            // The day is a lower bound, so a career with no stop on day 8 ends at the first later
            // one.
            arrived = properties.currentSeasonNumber == lastSeason && properties.gameDay.currentCalendarDay >= days;
            if (!arrived) {
                WindowlessScreens::PressPlay(team);
            }
        };
        // Declared last so that it is destroyed first, while the screens and the flag it uses
        // still exist.
        GameManager loop;
        loop.Start();
        game.WaitUntil([&arrived] { return arrived; }, "the day to stop at");
    }
    CareerScreens::instance = &Screens();
    Dialogs::instance = &Screens();
}
