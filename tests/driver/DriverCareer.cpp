/*
 * Sets up a career by running its routine to the end, then begins the season directly or leaves
 * that to the screens' start of a new game.
 */
#include "driver/GameDriver.h"
#include "engine/DataManager.h"
#include "engine/GameManager.h"
#include "model/world/WorldObjects.h"
#include "ui/ScreenController.h"

Team* GameDriver::MakeCareer(const CareerSetup& setup) {
    RoutineOwner routines;
    const RoutineHandle making = routines.Start(SetUpCareer(setup));
    WaitUntil([&making] { return !making.IsRunning(); }, "the new career");
    // Without a first human coach the result is null, which both callers hand on.
    const Coach* coach = DataManager::instance->allCoaches.GetAllHumanCoaches().At(0);
    return coach ? coach->MyTeam() : nullptr;
}

Team* GameDriver::PrepareCareer(const CareerSetup& setup) {
    Team* club = MakeCareer(setup);
    GameManager().BeginSeason();
    Screens().HideLoadingView();
    return club;
}

Team* GameDriver::StartCareer(const CareerSetup& setup) {
    Team* club = MakeCareer(setup);
    Screens().StartUpNewGame();
    Step();
    return club;
}
