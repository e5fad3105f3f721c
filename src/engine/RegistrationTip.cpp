// Now and then, a human coach without an online account is asked whether he would like one.

#include "engine/CareerScreens.h"
#include "engine/GameManager.h"
#include "model/world/WorldObjects.h"
#include "online/ZubafonUrlManager.h"
#include "services/Dialogs.h"
#include "services/LanguageController.h"
#include "services/ZubafonOptions.h"

namespace {

constexpr int DAYS_AFTER_REFUSAL = 500;

// The answers come from screens, which may outlive the season loop.

void OnRefused() {
    if (GameManager::instance != nullptr) {
        GameManager::instance->CanceledRegisterProcess();
    }
}

void OnRegistered(std::shared_ptr<Account> account) {
    if (GameManager::instance != nullptr) {
        GameManager::instance->FinishedRegisterProcess(std::move(account));
    }
}

}  // namespace

Routine GameManager::ShowRegisterAccountTip() {
    if (!ZubafonUrlManager::IsOnline()) {
        // Offline, nobody is asked and the question is put off by a single day.
        daysUntilSuggestRegistration = 1;
        co_return;
    }
    for (const Team* team : World::instance->allTeams.GetAllPresentCoach(SimulationFlag::TeamManagement)) {
        Coach* coach = team->MyCoach();
        const std::shared_ptr<Account> account = coach->GetAccount();
        // A recorded account without an email counts as not registered.
        if (account == nullptr || !account->email.empty()) {
            continue;
        }
        // Set before the dialog opens, because both answers clear it and the wait below ends only
        // then. Coaches are thus asked one at a time.
        registeringCoach = true;
        Dialogs::instance->ShowDialogPopUp(
            "ACCOUNT_REGISTRATION", Translate("ACCOUNT_REGISTRATION_LONG") + " " + coach->Name() + "?",
            [account] { CareerScreens::instance->ShowAccountRegistration(account, OnRegistered, OnRefused); },
            OnRefused);
        co_await NextFrame();
        co_await WaitForRegisterProcessIsComplete();
    }
}

Routine GameManager::WaitForRegisterProcessIsComplete() {
    co_await Until([this] { return !registeringCoach; });
}

// Ends the wait, so the loop still goes on to the next coach; the long pause applies to the next
// round of questions.
void GameManager::CanceledRegisterProcess() {
    registeringCoach = false;
    daysUntilSuggestRegistration = DAYS_AFTER_REFUSAL;
}

void GameManager::FinishedRegisterProcess(std::shared_ptr<Account> acc) {
    // The account may be a new object, so its coach is found by guid. If he is gone, the flag is
    // still cleared, or the season would wait for ever.
    Coach* owner = World::instance->allCoaches.GetAllHumanCoaches().FindFirst(
        [&acc](Coach* coach) { return coach->GetAccount()->guid == acc->guid; });
    if (owner != nullptr) {
        owner->SetAccount(std::move(acc));
    }
    registeringCoach = false;
}
