/*
 * Fills the screen with one coach's recorded events, a row for each, taking the icon, the season
 * and two short descriptions from the event itself.
 */
#include "screens/season/coach/CoachHistoryView.h"

#include "model/coach/Coach.h"
#include "ui/ClubPictures.h"
#include "ui/CoachEventLooks.h"
#include "ui/ScreenController.h"

void CoachHistoryView::Initialize(const Coach* coach) {
    Set({{"coach", coach->Name()}, {"logo", DrawLogoOnImage(coach)}});
    SetRows("history", coach->coachEvents.NewestFirst(), [](const CoachEvent& event) -> Row {
        const std::string what = event.GetShortDescription(CoachEventShortDescription::Event, false);
        // Both descriptions can come out the same; the second is then left blank so that the row
        // does not repeat itself.
        const std::string where = event.GetShortDescription(CoachEventShortDescription::Desc, false);
        return {{"icon", GetMessageImage(event)},
                {"year", std::to_string(event.seasonNumber)},
                {"event", what},
                {"desc", where == what ? "" : where}};
    });
}

void ScreenController::ShowCoachHistoryView(Coach* coach) {
    ZubView::Open<CoachHistoryView>(coach);
}
