// The picture boxes in which a coach hears of a job offer, the sack, a promotion or a place on a podium.

#include "model/club/Team.h"
#include "model/coach/Coach.h"
#include "model/competition/CompetitionTypes.h"
#include "model/world/Country.h"
#include "model/world/World.h"
#include "services/LanguageController.h"
#include "ui/CoachEventLooks.h"
#include "ui/ScreenController.h"
#include "ui/dialogs/MsgDlgView.h"

namespace {

using Answer = std::shared_ptr<MsgDlgReturnObj>;

// Opens the offer and returns the box without waiting, so that the caller can await it and then
// read the choice from `answer`.
ViewPointer<MsgDlgImgView> OpenInvitation(const Coach* coach, Team* team, const Answer& answer) {
    const std::string division = team->GetLeagueDivisionName(CompetitionType::NationalLeague);
    // A club without a division in a national league gives an empty name; the text then names its
    // country instead.
    const std::string place = division.empty() ? team->country->GetName() : division;
    // Yes and No end the dialog. The squad button has `closeDialog` off, so the coach can look at
    // the players and still has to answer afterwards.
    const std::vector<DlgViewButtonInfo> buttons{
        {.iconStyle = "Yes", .returnValue = MsgDlgReturn::Yes},
        {.iconStyle = "No", .returnValue = MsgDlgReturn::No},
        {.text = Translate("COACHEVENT_INVITED_SQUAD"),
         .iconStyle = "Team",
         .returnValue = MsgDlgReturn::Custom1,
         .closeDialog = false,
         .action = [team] { Screens().ShowPlayerListView(team, nullptr, nullptr, true, {}); }}};
    return ZubView::Open<MsgDlgImgView>(MsgDlgType::Custom, Translate("COACHEVENT_INVITED_TITLE"),
                                        Translate("COACHEVENT_INVITED_TEXT", coach->Name(), team->Name(), place),
                                        GetMessageImage(CoachEventType::Invited), Sound::None, answer, buttons);
}

// Passes no buttons of its own and relies on the Info type. It shares `answer` with the
// invitation, so the caller handles both boxes alike.
ViewPointer<MsgDlgImgView> OpenDismissal(const Coach* coach, const Team* team, const Answer& answer) {
    return ZubView::Open<MsgDlgImgView>(MsgDlgType::Info, Translate("COACHEVENT_FIRED_TITLE"),
                                        Translate("COACHEVENT_FIRED_TEXT", coach->Name(), team->Name()),
                                        GetMessageImage(CoachEventType::Fired), Sound::None, answer);
}

}  // namespace

// Event types other than Invited get the dismissal box. The result is true only when the answer is
// Yes, so No gives false.
RoutineOf<bool> ScreenController::ShowCoachEventView(CoachEventType eventType, Coach* coach, Team* team) {
    // Shared between this routine and the box, so the value can still be read once the box has
    // gone.
    const Answer answer = std::make_shared<MsgDlgReturnObj>();
    const auto box =
        eventType == CoachEventType::Invited ? OpenInvitation(coach, team, answer) : OpenDismissal(coach, team, answer);
    co_await box->WaitForInput();
    co_return answer->Value == MsgDlgReturn::Yes;
}

// Goes through the events of every coach and shows the boxes one after another, since each must be
// answered before the loop moves on.
Routine ScreenController::AnnounceCoachEvents() {
    for (Coach* coach : World::instance->allCoaches) {
        for (CoachEvent& event : coach->coachEvents) {
            if (event.shallAnnounce && coach->Present(SimulationFlag::Other)) {
                const auto box = ZubView::Open<MsgDlgImgView>(MsgDlgType::Info, event.GetTitleText(),
                                                              event.GetMessageText(coach->Name()),
                                                              GetMessageImage(event), GetMessageSound(event), nullptr);
                // `event` is a reference that is used again after this wait, so the entry must
                // stay in its place while the box is open.
                co_await box->WaitForInput();
            }
            // Cleared even when no box was shown. An event passed over because its coach did not
            // meet the condition is therefore not announced on a later call.
            event.shallAnnounce = false;
        }
    }
}
