/*
 * Reports to a squad's club each player who joins or leaves, while lists without a club skip the
 * reports. Once `myTeam` is set, `Insert`, `Set`, `RemoveAt` and `Clear` notify it, and the other
 * adding and removing methods and the assignments go through these. None of them is virtual, so a
 * call through a `ZubList` reference bypasses the club. The season, day and match steps are passed
 * on to the players one by one, and the sorts reorder without any report.
 */
#include "model/player/ListOfPlayers.h"

#include "model/club/Team.h"
#include "model/player/Player.h"
#include "platform/Text.h"

// `myTeam` is still null here, so the new list never becomes a squad; moving from a squad copies
// it and leaves it whole.
ListOfPlayers::ListOfPlayers(ListOfPlayers&& other) noexcept {
    *this = std::move(other);
}

ListOfPlayers::ListOfPlayers(const ListOfPlayers& other, int maxSize, bool onlyAvailable) {
    Reserve(other.Count());
    for (Player* player : other) {
        // Counts the players kept, not those looked at: with a limit of 2, an unavailable player
        // followed by two available ones yields those two.
        if (maxSize > 0 && Count() >= maxSize) {
            break;
        }
        if (!onlyAvailable || player->Available()) {
            items.push_back(player);
        }
    }
}

ListOfPlayers& ListOfPlayers::operator=(const ListOfPlayers& other) {
    if (myTeam == nullptr) {
        items = other.items;
    } else if (this != &other) {
        // Goes through `Clear` and `Add` so the club sees the old players leave and the new ones
        // arrive. Without the self check above, `Clear` would empty the source too.
        Clear();
        for (Player* player : other) {
            Add(player);
        }
    }
    return *this;
}

ListOfPlayers& ListOfPlayers::operator=(ListOfPlayers&& other) noexcept {
    // A swap would change a squad behind its club's back, so with a club on either side the
    // players are copied. `other` is an lvalue here, which selects the copying assignment.
    if (myTeam != nullptr || other.myTeam != nullptr) {
        return *this = other;
    }
    items.swap(other.items);
    return *this;
}

void ListOfPlayers::Insert(int index, Player* player) {
    ZubList::Insert(index, player);
    if (myTeam != nullptr) {
        myTeam->PlayerWasAdded(player);
    }
}

void ListOfPlayers::Set(int index, Player* player) {
    if (myTeam != nullptr) {
        myTeam->PlayerWasRemoved((*this)[index]);
        myTeam->PlayerWasAdded(player);
    }
    ZubList::Set(index, player);
}

// Repeats the base version on purpose: that one would call `ZubList::RemoveAt`, and the club would
// not hear of the removal.
bool ListOfPlayers::Remove(const Player* player) {
    const int index = IndexOf(player);
    if (index >= 0) {
        RemoveAt(index);
    }
    return index >= 0;
}

void ListOfPlayers::RemoveAt(int index) {
    // Must come before the erasure, since afterwards the slot holds another player or none.
    if (myTeam != nullptr) {
        myTeam->PlayerWasRemoved((*this)[index]);
    }
    ZubList::RemoveAt(index);
}

void ListOfPlayers::Clear() {
    if (myTeam != nullptr) {
        for (Player* player : items) {
            myTeam->PlayerWasRemoved(player);
        }
    }
    ZubList::Clear();
}

// Erases directly, without a report to the club. The loops and sorts here dereference their
// entries, so nulls have to be gone before those run.
void ListOfPlayers::RemoveNullPlayers() {
    std::erase(items, nullptr);
}

void ListOfPlayers::RemovePlayers(const ListOfPlayers& otherList) {
    // From the back, which also serves when the other list is this one.
    for (int i = otherList.Count() - 1; i >= 0; --i) {
        Remove(otherList[i]);
    }
}

Player* ListOfPlayers::GetFirstPlayerByPosition(PlayerPosition position) const {
    return FindFirst([position](const Player* player) { return player->Position() == position; });
}

ListOfPlayers ListOfPlayers::GetPlayersByPosition(PlayerPosition position) const {
    return Where<ListOfPlayers>([position](const Player* player) { return player->Position() == position; });
}

std::int64_t ListOfPlayers::TotalSalaries() const {
    std::int64_t total = 0;
    for (const Player* player : items) {
        total += player->Salary();
    }
    return total;
}

void ListOfPlayers::BeginSeason() {
    std::ranges::for_each(items, &Player::BeginSeason);
}

void ListOfPlayers::EndOfSeason() {
    std::ranges::for_each(items, &Player::EndOfSeason);
}

void ListOfPlayers::PostDay() {
    for (Player* player : items) {
        player->PostDay();
    }
}

void ListOfPlayers::PostMatch(Competition* competition, int targetPlayerSkill, bool skillChangeRestricted) {
    for (Player* player : items) {
        player->PostMatch(competition, targetPlayerSkill, skillChangeRestricted);
    }
}

void ListOfPlayers::ResetMatch() {
    for (Player* player : items) {
        player->ResetMatch();
    }
}

void ListOfPlayers::ComputePlayerLoss() {
    std::ranges::for_each(items, &Player::ComputeLoss);
}

void ListOfPlayers::SortByPosition() {
    Sort([](const Player* a, const Player* b) {
        return a->Position() != b->Position() ? a->Position() < b->Position() : Text::Precedes(a->Name(), b->Name());
    });
}

void ListOfPlayers::SortBySkill() {
    Sort([](const Player* a, const Player* b) { return a->skill > b->skill; });
}

void ListOfPlayers::SortByGoalSkillDesc() {
    Sort([](const Player* a, const Player* b) { return a->GoalSkill() > b->GoalSkill(); });
}

void ListOfPlayers::SortByBestOfferDesc() {
    Sort([](const Player* a, const Player* b) { return a->bestOfferValue > b->bestOfferValue; });
}

// Compares the stored `playerLoss`, so `ComputePlayerLoss` has to run first for the order to be up
// to date.
void ListOfPlayers::SortByPlayerLoss() {
    Sort([](const Player* a, const Player* b) { return a->playerLoss < b->playerLoss; });
}

void ListOfPlayers::SortBySeasonGoalsDesc(const Competition* competition) {
    Sort([competition](const Player* a, const Player* b) {
        return a->playerSeason.GetGoals(competition) > b->playerSeason.GetGoals(competition);
    });
}

void ListOfPlayers::SortByHistoryGoalsDesc() {
    Sort([](const Player* a, const Player* b) { return a->history.goalsScored > b->history.goalsScored; });
}
