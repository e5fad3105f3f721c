/*
 * Opens the pause panel with its two buttons wired, and keeps the calling routine waiting until
 * that panel has gone.
 */
#include "screens/matchday/live/PauseView.h"

#include "ui/ScreenController.h"

void PauseView::Initialize() {
    Set({{"OptionsPressed", [] { Screens().ShowOptionsView(); }},
         {"CoachesPressed", [] { Screens().ShowCoachesView(CoachManagerViewMode::InGame, {}, {}); }}});
    PlayOpenAnimation();
}

Routine ScreenController::ShowPauseView() {
    const auto view = ZubView::Open<PauseView>();
    co_await Until([view] { return !view; });
}
