// The first step of adding a human coach: he is one of those recorded on this device, or comes from the account screen.
#include <algorithm>

#include "engine/DataManager.h"
#include "model/coach/Coach.h"
#include "platform/Text.h"
#include "services/LanguageController.h"
#include "services/ZubafonOptions.h"
#include "shell/coaches/CoachesView.h"
#include "ui/ScreenController.h"

namespace {

// Compares GUIDs rather than pointers or names, so any copy of an account finds its coach. The
// result is null when no human coach in the career has that GUID.
Coach* FindHumanCoach(const Account& account) {
    return DataManager::instance->allCoaches.FindFirst(
        [&account](Coach* coach) { return coach->human && coach->MyGUID() == account.guid; });
}

}  // namespace

std::vector<std::shared_ptr<Account>> CoachesView::RecordedCoachesOutsideCareer() {
    // The vector is copied, so the filter and the sort leave the recorded list as it is; the
    // accounts in it are still shared.
    std::vector<std::shared_ptr<Account>> accounts = DataManager::instance->allRecordedCoaches;
    std::erase_if(accounts, [](const auto& account) { return FindHumanCoach(*account) != nullptr; });
    // Sorts by lower-case name; being stable, it keeps names that differ only in case in their
    // recorded order.
    std::ranges::stable_sort(accounts, Text::Precedes,
                             [](const auto& account) { return Text::ToLower(account->coachName); });
    return accounts;
}

void CoachesView::StartCoachCreation() {
    // With nobody to choose from, the panel would offer only its new coach row, so that step is
    // skipped.
    if (RecordedCoachesOutsideCareer().empty()) {
        NewCoachPressed();
    } else {
        ShowPanel(Panel::RecordedCoaches);
    }
}

void CoachesView::FillRecordedCoachesPanel() {
    // This row is there even when nobody is recorded, and it has no forget action. ResetView
    // rebuilds the list each time, whichever panel is shown.
    std::vector<Row> rows{{{"coachName", Translate("COACHES_PANEL_NEW_COACH")},
                           {"isNewCoach", true},
                           {"noAccount", false},
                           {"press", [this] { NewCoachPressed(); }},
                           {"forget", UiValue()}}};
    for (const std::shared_ptr<Account>& account : RecordedCoachesOutsideCareer()) {
        rows.push_back({{"coachName", account->coachName},
                        {"isNewCoach", false},
                        {"noAccount", !account->HasCredentials()},
                        {"press", [this, account] { RecordedCoachPressed(account); }},
                        {"forget", [this, account] { DeletingRecordedCoach(account); }}});
    }
    SetRows("recordedCoaches", rows, std::identity());
}

void CoachesView::NewCoachPressed() {
    Screens().ShowAccountView(AccountViewMode::Login, nullptr, WhileOpen([this](const auto& typed) {
                                  const std::shared_ptr<Account> account = SameNamedCoach(typed);
                                  // The pointers are equal only if SameNamedCoach found no earlier
                                  // record and gave back what was typed. Only then is the GUID
                                  // marked, so leaving the club choice cannot delete a coach who
                                  // had been recorded before.
                                  if (account == typed && !account->HasCredentials()) {
                                      unplayedRecord = account->guid;
                                  }
                                  PrepareAddHumanCoach(account);
                              }));
}

/// A name typed again is the coach already recorded by that name alone, not a second one of the same name.
std::shared_ptr<Account> CoachesView::SameNamedCoach(const std::shared_ptr<Account>& account) {
    // An account with credentials is never merged by name.
    if (account->HasCredentials()) {
        return account;
    }
    std::vector<std::shared_ptr<Account>>& recorded = DataManager::instance->allRecordedCoaches;
    // Trimmed and in lower case, " Ana " and "ana" are the same name.
    const std::string name = Text::ToLower(Text::Trim(account->coachName));
    const auto earlier = std::ranges::find_if(recorded, [&](const auto& other) {
        // The account screen may just have recorded the typed coach, so his own GUID is left out;
        // otherwise he would match himself.
        return other->guid != account->guid && !other->HasCredentials() &&
               Text::ToLower(Text::Trim(other->coachName)) == name;
    });
    if (earlier == recorded.end()) {
        return account;
    }
    // The pointer is copied before the deletion below, which changes the vector and may leave the
    // iterator invalid.
    std::shared_ptr<Account> same = *earlier;
    const auto typed = std::ranges::find(recorded, account->guid, &Account::guid);
    // The typed coach is missing here if he was completed without being recorded; then there is
    // nothing to delete.
    if (typed != recorded.end()) {
        DataManager::instance->DeleteRecordedCoach(*typed);
    }
    return same;
}

void CoachesView::ForgetUnplayedNewCoach() {
    std::vector<std::shared_ptr<Account>>& recorded = DataManager::instance->allRecordedCoaches;
    // The mark is emptied as it is read, so a record is considered for deletion once. One whose
    // coach already plays in the career is kept.
    const auto found = std::ranges::find(recorded, std::exchange(unplayedRecord, {}), &Account::guid);
    if (found != recorded.end() && !FindHumanCoach(**found)) {
        DataManager::instance->DeleteRecordedCoach(*found);
    }
}

void CoachesView::RecordedCoachPressed(const std::shared_ptr<Account>& account) {
    if (account->HasCredentials()) {
        PrepareAddHumanCoach(account);
        return;
    }
    // Completing and skipping lead to the same next step: the first goes on with the account
    // handed back, the second with the record as it was.
    Screens().ShowAccountView(AccountViewMode::CreateAccountForExistingCoach, account,
                              WhileOpen([this](const auto& completed) { PrepareAddHumanCoach(completed); }),
                              WhileOpen([this, account] { PrepareAddHumanCoach(account); }));
}

void CoachesView::DeletingRecordedCoach(const std::shared_ptr<Account>& account) {
    const auto forget = [this, account] {
        DataManager::instance->DeleteRecordedCoach(account);
        // The rows are built anew, so the forgotten coach disappears while the panel stays open.
        ResetView();
    };
    Screens().ShowDialogPopUp("COACH_PANEL_REMOVE_COACH_TITLE", "COACH_PANEL_REMOVE_COACH_DESC", WhileOpen(forget), {});
}

void CoachesView::PrepareAddHumanCoach(const std::shared_ptr<Account>& account) {
    // A coach already in the career is not added twice. He does take over the account given here,
    // which may have gained credentials on the account screen.
    if (Coach* playing = FindHumanCoach(*account)) {
        playing->SetAccount(account);
        ShowPanel(Panel::Coaches);
        Screens().ShowDialogPopUp("DUPLICATE_COACH", "COACH_ALREADY_IN_GAME");
        return;
    }
    ShowPanel(Panel::Coaches);
    // The question comes only before the career's first human coach; for later ones AddHumanCoach
    // follows the stored chooseInitialTeam.
    const bool isFirst = DataManager::instance->allCoaches.FindHumanCoach() == nullptr;
    if (isFirst && ZubafonOptions::GetFlag(ZubafonOptions::Flags::askChooseInitialTeam, true)) {
        AskChooseInitialTeam(account);
    } else {
        AddHumanCoach(account);
    }
}
