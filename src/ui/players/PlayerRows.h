#pragma once

// A player as a row of a list. PlayerName.qml and LockButton.qml show some of these fields.

#include <string>

#include "services/Dialogs.h"
#include "ui/UiValue.h"

class Player;

/// `position`, `positionColor`, `flag`, `name`, `behaviour`, `skill`, this season's `goals`, and for a player who
/// cannot play `absenceIcon` and `absence`, the matches or days he is out.
Row PlayerRow(const Player* player);

/// What his club asks of a human coach for him at once, or why it asks nothing: the market value that the lists for a
/// buyer show.
std::string PriceText(const Player* player);

/// The same for a buyer: `goals`, `matches`, `redCards` and `injuries` of his career with the `redCardIcon` and
/// `injuryIcon`, whether he is `forSale` to a human coach, his `price` or why there is none, and, with
/// `includeTeam`, his `team` and `teamFlag`. A row without an action cannot be pressed.
Row FillPrefabForBuy(const Player* player, bool includeTeam, const Action& action);
