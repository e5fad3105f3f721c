#pragma once

// A human coach buying a player at his club's asking price: the model says whether he may, the coach confirms, and
// the deal is booked for the day's transfers.

#include "services/Dialogs.h"

class Player;
class Team;

/// Tells the coach of `buyer` why he cannot have the player, or asks him to confirm the price, with the player's
/// details a press away. `onBought` runs once the deal is booked; `onCancel` on a refusal or a no. Either may be empty.
void TryBuyPlayerHuman(Team* buyer, Player* player, Action onBought, Action onCancel);
