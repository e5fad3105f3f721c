#pragma once

// The small pictures that tell a player's state and what happened in a match, as sprite names; empty for none.

#include <string>

#include "model/market/MarketVerdicts.h"
#include "model/match/MatchTypes.h"

class Player;
class Team;

/// The padlock that says why a player cannot be sold; green when his salary may change all the same.
std::string GetLockedIcon(SellPlayer sellPlayer, bool canChangeSalary);
std::string GetLockedIcon(const Player* player, const Team* myTeam);
/// The icons of the buttons in a player's details: what the button does, or the padlock that forbids it.
std::string GetSellIcon(const Player* player, const Team* myTeam);
std::string GetChangeSalaryIcon(const Player* player, const Team* myTeam);
std::string GetHealInjuryIcon();
std::string GetRemoveRedCardIcon();
/// Opens the form that explains the padlocks.
void ShowLockedLegend();

/// Also gives the injury and card marks of squad lists.
std::string GetSprite(MatchEventType eventType);

std::string FlagOf(const Player* player);
