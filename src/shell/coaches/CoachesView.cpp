/*
 * Runs the screen of human coaches as one view with three panels, drawn again from the career's
 * data after a change. Row buttons alter a coach and call ResetView, while the steps of adding one
 * move on through ShowPanel. Between those steps newCoach and unplayedRecord hold what is
 * unfinished, and going back from the club choice discards both. Close saves the coach GUIDs and
 * then runs onClose, which Play has replaced with the OK action by then.
 */
#include "shell/coaches/CoachesView.h"

#include "engine/DataManager.h"
#include "engine/HumanCoaches.h"
#include "model/club/Team.h"
#include "model/coach/Coach.h"
#include "online/CoachPoints.h"
#include "online/ZubafonUrlManager.h"
#include "platform/Enums.h"
#include "services/LanguageController.h"
#include "services/ZubafonOptions.h"
#include "ui/ClubPictures.h"
#include "ui/ScreenController.h"

// Constructor and destructor are defined here because the unique_ptr member needs the full Coach
// type to delete him, and the header only declares it.
CoachesView::CoachesView() = default;
CoachesView::~CoachesView() = default;

void CoachesView::Initialize(CoachManagerViewMode viewMode, Action closeOK, Action closeCancel) {
    mode = viewMode;
    onCloseOK = std::move(closeOK);
    onClose = std::move(closeCancel);
    DataManager::instance->properties.isSocialGame = false;
    Set({{"AddPressed", [this] { StartCoachCreation(); }},
         {"PlayPressed", [this] { PlayPressed(); }},
         {"loadingTeams", false},
         {"newCoachName", ""}});
    FillTeamPanel({});
    ResetView();
    if (mode == CoachManagerViewMode::NewGame) {
        // Comes after ResetView, since it may switch to the recorded coaches or open the account
        // screen on top.
        StartCoachCreation();
    }
}

void CoachesView::ShowPanel(Panel shown) {
    panel = shown;
    // Stops a club list still waiting to be filled, so it cannot act after its panel has been
    // left.
    teamsLoading.Stop();
    ResetView();
}

void CoachesView::ResetView() {
    const int present = HumanCoaches::CountPresentCoaches();
    // With a single present coach nobody can be removed or sent on vacation, but canSwitchVacation
    // still lets one who is on vacation return.
    const bool mayLeave = mode == CoachManagerViewMode::InGame && present > 1;
    SetRows("coaches", DataManager::instance->allCoaches.GetAllHumanCoaches(),
            [this, mayLeave](Coach* coach) { return CoachRow(coach, mayLeave); });
    FillRecordedCoachesPanel();
    // Adding and playing are offered only on the list of coaches, not halfway through adding one.
    Set({{"panel", EnumName(panel)},
         {"warning", Warning()},
         {"canAdd", panel == Panel::Coaches && HumanCoaches::CanAddMoreCoaches()},
         {"canPlay", panel == Panel::Coaches && mode == CoachManagerViewMode::NewGame && present > 0}});
}

Row CoachesView::CoachRow(Coach* coach, bool mayLeave) {
    const Team* team = coach->MyTeam();
    // The row can be pressed only if that leads somewhere: the coach lacks an account and there is
    // a server to create it on.
    const bool mayGetAccount = !coach->HasAccount() && ZubafonUrlManager::HasServer();
    const auto removeCoach = [this, coach] {
        coach->LeaveToComputer();
        ResetView();
    };
    const auto vacationPressed = [this, coach] {
        coach->onVacation = !coach->onVacation;
        ResetView();
    };
    return {{"logo", DrawLogoOnImage(coach)},
            {"coachName", coach->Name()},
            {"nameColor", GetCoachTextColor(coach)},
            {"teamName", team ? team->Name() : ""},
            {"league", team ? team->GetCountryAndNationalDivision() : ""},
            {"noAccount", !coach->HasAccount()},
            {"onVacation", coach->onVacation},
            {"canRemove", mayLeave && !coach->onVacation},
            {"canSwitchVacation", mayLeave || coach->onVacation},
            {"RemoveCoach", removeCoach},
            {"VacationPressed", vacationPressed},
            {"press", mayGetAccount ? UiValue([this, coach] { OnCoachPress(coach); }) : UiValue()}};
}

std::string CoachesView::Warning() const {
    // An empty list counts as having all its accounts, so it brings no warning; neither does the
    // club choice.
    const bool lacksAccount =
        (panel == Panel::Coaches &&
         !std::ranges::all_of(DataManager::instance->allCoaches.GetAllHumanCoaches(), &Coach::HasAccount)) ||
        (panel == Panel::RecordedCoaches &&
         !std::ranges::all_of(RecordedCoachesOutsideCareer(), &Account::HasCredentials));
    return lacksAccount ? Translate("NO_ACCOUNTS_ASSOCIATED_TO_COACHES") : "";
}

void CoachesView::OnCoachPress(Coach* coach) {
    const auto onCoachComplete = [this, coach](const std::shared_ptr<Account>& account) {
        coach->SetAccount(account);
        ResetView();
    };
    // Completing the account stays on this screen, while skipping goes on as if Play had been
    // pressed.
    Screens().ShowAccountView(AccountViewMode::CreateAccountForExistingCoach, coach->GetAccount(),
                              WhileOpen(onCoachComplete), WhileOpen([this] { PlayPressed(); }));
}

void CoachesView::PlayPressed() {
    const Action closeWithOK = WhileOpen([this] {
        // Close runs whatever onClose holds, so replacing the cancel action first is what makes
        // this exit count as OK.
        onClose = onCloseOK;
        Close();
    });
    // When the world ranking is already on, the view closes directly; otherwise the closing action
    // is passed to the permission check.
    if (ZubafonOptions::instance->playWorldRanking) {
        closeWithOK();
    } else {
        CoachPoints::instance->CheckRankingPermission(closeWithOK);
    }
}

void CoachesView::BackPressed() {
    if (panel == Panel::Coaches) {
        Close();
        return;
    }
    if (panel == Panel::Teams) {
        // Only the club choice has a coach in the making. His record is forgotten before
        // ShowPanel, which builds the list of recorded coaches again.
        newCoach.reset();
        ForgetUnplayedNewCoach();
    }
    ShowPanel(Panel::Coaches);
}

void CoachesView::Close() {
    Destroy();
    // The GUIDs are saved before the callback runs, so whatever it starts comes after the save.
    DataManager::instance->SaveCoachGuids();
    RunIfSet(onClose);
}

void ScreenController::ShowCoachesView(CoachManagerViewMode mode, Action onCloseOK, Action onCloseCancel) {
    ZubView::Open<CoachesView>(mode, std::move(onCloseOK), std::move(onCloseCancel));
}
