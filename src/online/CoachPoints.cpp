/*
 * Posts the points of human coaches to the ranking server and notes on each coach how it went.
 * SendPoints copies what it needs into a form, and the outcome is matched against the running
 * world through that form. CheckRankingPermission is the way in for a player who has not joined
 * yet: accepting switches the option on, saves it and sends at once.
 */
#include "online/CoachPoints.h"

#include "model/club/Team.h"
#include "model/coach/Coach.h"
#include "model/world/World.h"
#include "online/OnlineScreens.h"
#include "online/WebCommands.h"
#include "online/ZubafonUrlManager.h"
#include "services/ZubafonOptions.h"

namespace {

/// By the time the server answers, the career may have been left or replaced.
void RecordResult(const CoachPoints::SetCoachPoints_Form& form, bool success) {
    if (!World::instance || World::instance->properties.gameId != form.gameId) {
        return;
    }
    for (Coach* coach : World::instance->allCoaches.GetAllHumanCoaches()) {
        if (coach->MyGUID() == form.coachguid) {
            coach->errorSendingPoints = !success;
            // Points earned while the request was under way must not pass as sent: if 120 went out
            // and the coach now has 135, the error flag is cleared but SocialPointsSent is not
            // called.
            if (success && coach->CurrentSocialPoints() == form.coachpoints) {
                coach->SocialPointsSent();
            }
        }
    }
}

void ShowResult(bool success) {
    Dialogs::instance->HideLoadingView();
    if (success) {
        Dialogs::instance->ShowInfoPopUp("RANKING_SEND_POINTS_SUCESS_TITLE", "RANKING_SEND_POINTS_SUCESS_DESC");
    } else {
        Dialogs::instance->ShowInfoPopUp("MENU_SEND_RANKING_POINTS", "RANKING_ERROR_SEND_POINTS");
    }
}

}  // namespace

void CoachPoints::UpdateCoachPointsInServer(bool newSeason, bool showInfoAndWarnings, bool forceSend) {
    if (!ZubafonOptions::instance->playWorldRanking) {
        return;
    }
    for (Coach* coach : World::instance->allCoaches.GetAllHumanCoaches()) {
        if (coach->ShallSendSocialPoints(newSeason, forceSend)) {
            SendPoints(*coach, showInfoAndWarnings);
        }
    }
}

void CoachPoints::SendPoints(Coach& coach, bool showInfoAndWarnings) {
    // The callbacks hold a copy of this form and no reference to the coach, who may be destroyed
    // before the server answers.
    const SetCoachPoints_Form form{.coachguid = coach.MyGUID(),
                                   .coachname = coach.Name(),
                                   .coachpoints = coach.CurrentSocialPoints(),
                                   .coachteam = coach.MyTeam() ? coach.MyTeam()->Name() : "",
                                   .gameId = World::instance->properties.gameId};
    const auto ended = [form, showInfoAndWarnings](bool success) {
        // The player is told the outcome even if the career has changed since; RecordResult then
        // finds nothing to update.
        if (showInfoAndWarnings) {
            ShowResult(success);
        }
        RecordResult(form, success);
    };
    if (showInfoAndWarnings) {
        Dialogs::instance->ShowLoadingView("WAIT_CONNECT_SERVER");
    }
    Util::SendPointsToServer(
        routines, {ZubafonUrlManager::GetCommandUrl("setcoachpoints") + "&nocrypt=1&nocs=1", form},
        [ended] { ended(true); }, [ended] { ended(false); });
}

void CoachPoints::CheckRankingPermission(Action afterPopUpAction) {
    if (ZubafonOptions::instance->playWorldRanking) {
        return;
    }
    // Without a server there is no ranking to take part in, and so nothing to ask.
    if (!ZubafonUrlManager::HasServer()) {
        if (afterPopUpAction) {
            afterPopUpAction();
        }
        return;
    }
    const auto accept = [this, afterPopUpAction] {
        AcceptedRankingPermission();
        if (afterPopUpAction) {
            afterPopUpAction();
        }
    };
    // Refusing runs the caller's action directly, while accepting first joins the ranking. Asking
    // for more information does not run it.
    OnlineScreens::instance->AskConsent("COACH_WORLD_RANKING", "COACH_RANKING_CONFIRM", accept,
                                        MoreInfoRankingPermission, afterPopUpAction);
}

void CoachPoints::AcceptedRankingPermission() {
    // The option is set before the sending, because UpdateCoachPointsInServer returns at once
    // while it is off. This sending shows neither loading view nor result.
    ZubafonOptions::instance->playWorldRanking = true;
    ZubafonOptions::instance->SaveOptions();
    UpdateCoachPointsInServer(false, false, true);
}

void CoachPoints::MoreInfoRankingPermission() {
    OnlineScreens::instance->ShowExplanation("COACH_WORLD_RANKING", "COACH_WORLD_RANKING_DESCRIPTION");
}
