/*
 * Keeps the list of coach accounts in step with the options and the credential store. Guids, names
 * and emails go into three comma-joined options, in which the same position means the same
 * account; passwords go to the credential store under the guid. Changes to the list pass through
 * `EditOrAddRecordedCoach` or `DeleteRecordedCoach`, which save it at once. Loading rebuilds the
 * accounts first and lets their passwords arrive later.
 */
#include "engine/DataManager.h"
#include "model/coach/Coach.h"
#include "platform/CredentialStore.h"
#include "platform/Text.h"
#include "services/ZubafonOptions.h"

namespace {

using Accounts = std::vector<std::shared_ptr<Account>>;

/// Stands for a comma inside an item of the comma-joined options, where it would shift every later account's name.
constexpr std::string_view INNER_COMMA = "\x1f";

std::string JoinField(const Accounts& accounts, std::string Account::* field) {
    std::vector<std::string> items;
    for (const auto& account : accounts) {
        items.push_back(Text::Replace((*account).*field, ",", INNER_COMMA));
    }
    return Text::Join(items, ",");
}

// A list shorter than that of the guids gives empty fields instead of reading past its end.
std::string ItemAt(const std::vector<std::string>& items, std::size_t index) {
    return index < items.size() ? Text::Replace(items[index], INNER_COMMA, ",") : std::string();
}

Accounts::iterator FindByGuid(Accounts& accounts, const std::string& guid) {
    return std::ranges::find(accounts, guid, &Account::guid);
}

// Holds its own share of the account, which may leave the list while the store is being read. A
// password set in the meantime wins over the stored one.
Routine FetchPassword(std::shared_ptr<Account> account) {
    std::string password = co_await CredentialStore::instance->Read(account->guid);
    if (account->password.empty()) {
        account->password = std::move(password);
    }
}

}  // namespace

std::shared_ptr<Account> DataManager::GetAccount(const std::string& guid, const std::string& coachName) {
    // Does nothing if the guid is known, and otherwise records it, so the search below is sure to
    // find an account.
    AddRecordedCoach(guid, coachName, {}, {});
    std::shared_ptr<Account> account = *FindByGuid(allRecordedCoaches, guid);
    if (account->coachName.empty()) {
        account->coachName = coachName;
    }
    return account;
}

void DataManager::AddRecordedCoach(const std::string& guid, const std::string& coachName, const std::string& email,
                                   const std::string& password) {
    if (FindByGuid(allRecordedCoaches, guid) == allRecordedCoaches.end()) {
        EditOrAddRecordedCoach(std::make_shared<Account>(Account{guid, coachName, email, password}));
    }
}

void DataManager::EditOrAddRecordedCoach(const std::shared_ptr<Account>& account) {
    // Puts the new object in the old one's place; whoever still holds the old account does not see
    // the change.
    if (const auto recorded = FindByGuid(allRecordedCoaches, account->guid); recorded != allRecordedCoaches.end()) {
        *recorded = account;
    } else {
        allRecordedCoaches.push_back(account);
    }
    SaveRecordedCoaches();
}

// Taken by value, since a reference to the list's own element would not survive the erasure.
// Pointers are compared, so a different object with the same guid removes nothing.
void DataManager::DeleteRecordedCoach(std::shared_ptr<Account> account) {
    if (std::erase(allRecordedCoaches, account) == 0) {
        return;
    }
    if (!account->email.empty()) {
        // `SaveRecordedCoaches` writes passwords only for accounts in the list, so this one's
        // entry has to be overwritten here.
        CredentialStore::instance->Write(account->guid, {});
    }
    SaveRecordedCoaches();
}

void DataManager::LoadAllRecordedCoaches() {
    const ZubafonOptions& options = *ZubafonOptions::instance;
    const std::vector<std::string> guids = Text::Split(options.allRecordedCoachGuids, ',');
    const std::vector<std::string> names = Text::Split(options.allRecordedCoachNames, ',');
    const std::vector<std::string> emails = Text::Split(options.allRecordedCoachEmails, ',');
    for (std::size_t i = 0; i < guids.size(); ++i) {
        const auto account = std::make_shared<Account>(Account{ItemAt(guids, i), ItemAt(names, i), ItemAt(emails, i)});
        // Accounts already in the list are kept as they are, so loading twice adds nothing.
        if (account->guid.empty() || FindByGuid(allRecordedCoaches, account->guid) != allRecordedCoaches.end()) {
            continue;
        }
        allRecordedCoaches.push_back(account);
        // Without an address there is no password, and no reason to have the player unlock the keyring.
        if (!account->email.empty()) {
            routines.Start(FetchPassword(account));
        }
    }
}

void DataManager::SaveRecordedCoaches() {
    ZubafonOptions& options = *ZubafonOptions::instance;
    options.allRecordedCoachGuids = JoinField(allRecordedCoaches, &Account::guid);
    options.allRecordedCoachNames = JoinField(allRecordedCoaches, &Account::coachName);
    options.allRecordedCoachEmails = JoinField(allRecordedCoaches, &Account::email);
    for (const auto& account : allRecordedCoaches) {
        // An empty password may just not have been fetched yet; writing it would wipe the stored
        // one.
        if (!account->password.empty()) {
            CredentialStore::instance->Write(account->guid, account->password);
        }
    }
    options.SaveOptions();
}

void DataManager::SaveCoachGuids() {
    std::vector<std::string> guids;
    for (Coach* coach : allCoaches.GetAllHumanCoaches()) {
        guids.push_back(coach->MyGUID());
    }
    ZubafonOptions::instance->lastGameCoachGuids = Text::Join(guids, ",");
    ZubafonOptions::instance->SaveOptions();
}

void DataManager::CheckCoachesGuids() {
    for (Coach* coach : allCoaches.GetAllHumanCoaches()) {
        // Accounts are recorded under the guid, so the guid is checked first.
        coach->CheckGUID();
        coach->CheckAccount();
    }
}
