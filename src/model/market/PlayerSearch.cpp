// The search of the transfer market, and the orders its results can be shown in.

#include "model/club/Team.h"
#include "model/player/Player.h"
#include "model/world/Country.h"
#include "platform/Text.h"

namespace {

using SortField = PlayerSearchOptions::SortField;

// A player without a club is never on offer. With a null buyer no club is left out as the buyer's
// own.
bool IsOnOfferTo(const Player* player, const Team* buyer) {
    const Team* seller = player->MyTeam();
    return seller != nullptr && seller != buyer && seller->SellsToHumanCoach(player);
}

bool FitsPrice(std::int64_t price, const PlayerSearchOptions& options) {
    const int lastIndex = static_cast<int>(PlayerSearchOptions::priceIntervals.size()) - 1;
    // An index outside the table picks the nearest interval instead of reading past the end. Both
    // bounds belong to the interval, and NO_BOUND as the upper one leaves it open.
    const auto [low, high] = PlayerSearchOptions::priceIntervals[std::clamp(options.priceIntervalIndex, 0, lastIndex)];
    return low <= price && (high == PlayerSearchOptions::NO_BOUND || price <= high);
}

bool FitsFilters(const Player* player, const PlayerSearchOptions& options, const Team* buyer) {
    // A filter that is switched off lets everyone pass, but the nationality filter without a buyer
    // lets nobody pass. The price tested is the stored directSellPrice, which is as fresh as the
    // last Team::UpdateDirectSellPrices.
    return (!options.filterByNationality || (buyer != nullptr && player->country == buyer->country)) &&
           (!options.filterByPosition || player->Position() == options.playerPosition) &&
           (!options.filterByBehaviour || player->behaviour == options.playerBehaviour) &&
           (!options.starPlayer || player->isStar) && options.minSkill <= player->skill &&
           player->skill <= options.maxSkill && FitsPrice(player->directSellPrice, options);
}

// Answers for ascending order and gives false for equal players, as a sort requires. Players who
// are not stars come before stars here, so descending order is the one that shows stars first.
bool ComesBefore(const Player* a, const Player* b, SortField field) {
    switch (field) {
        case SortField::Name:
            return Text::Precedes(a->Name(), b->Name());
        case SortField::Skill:
            return a->skill < b->skill;
        case SortField::Price:
            return a->directSellPrice < b->directSellPrice;
        case SortField::Star:
            return !a->isStar && b->isStar;
        case SortField::Position:
            return a->Position() < b->Position();
        case SortField::Nationality:
            return Text::Precedes(a->country->GetName(), b->country->GetName());
        case SortField::Team:
            // Every player sorted by team needs a club. The results of GetPlayersBySearch have
            // one, because IsOnOfferTo turns away players without.
            return Text::Precedes(a->MyTeam()->Name(), b->MyTeam()->Name());
        case SortField::Behaviour:
            return a->behaviour < b->behaviour;
    }
    return false;
}

}  // namespace

// The search stops at maxSize, so it returns the first matches in list order and not the best
// ones; sorting afterwards only orders those. The name matches anywhere and in either case, and an
// empty one matches everybody. excludeTeam is also the buyer whose country the nationality filter
// uses.
ListOfPlayers ListOfPlayers::GetPlayersBySearch(const PlayerSearchOptions& searchOptions, const Team* excludeTeam,
                                                int maxSize) const {
    const std::string namePart = Text::ToLower(searchOptions.playerName);
    ListOfPlayers found;
    for (Player* player : items) {
        if (found.Count() >= maxSize) {
            break;
        }
        if (FitsFilters(player, searchOptions, excludeTeam) && IsOnOfferTo(player, excludeTeam) &&
            (namePart.empty() || Text::ToLower(player->Name()).find(namePart) != std::string::npos)) {
            found.Add(player);
        }
    }
    return found;
}

void ListOfPlayers::SortByPlayerSearchOptions(PlayerSearchOptions::PlayerSearchSortCriteria sortCriteria) {
    const bool descending = sortCriteria.sortOrder == PlayerSearchOptions::SortOrder::Descending;
    Sort([&](const Player* a, const Player* b) {
        // Descending order swaps the two players instead of negating the answer. Negation would
        // make equal players each come before the other, which breaks the strict order a sort
        // relies on.
        return descending ? ComesBefore(b, a, sortCriteria.sortField) : ComesBefore(a, b, sortCriteria.sortField);
    });
}
