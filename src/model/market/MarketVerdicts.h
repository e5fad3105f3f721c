#pragma once

#include <string>

/// Whether a club may sell a player, and if not, why.
enum class SellPlayer { OK, Locked, MinTotalPlayers, MinFieldPlayers, MinGoalKeepers, Sold };

/// Whether a club may buy a player, and if not, why.
enum class BuyPlayer { OK, Price, TotalPlayersInSquad, TotalPlayersIncludingAcquisitions };

/// The reason in the player's language.
std::string SellPlayerText(SellPlayer verdict);
std::string SellPlayerAbbreviation(SellPlayer verdict);
std::string BuyPlayerText(BuyPlayer verdict);
