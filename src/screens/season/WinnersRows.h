#pragma once

// The rows of the honours screens. Every club and coach in them opens its own list of titles.

#include <string>
#include <vector>

#include "services/Dialogs.h"
#include "ui/UiValue.h"

class Coach;
class Competition;
class Podium;
class Team;
class ZubView;

/// The places that are filled, the winner first.
std::vector<Row> PodiumPlaces(const Podium& podium);

/// A podium under its year. A press on the year closes `screen` and opens all winners of that year; once the screen
/// has closed, it does nothing.
Row LastWinnersRow(int year, const Podium& podium, ZubView& screen);
/// A podium under its competition. A press on the name closes `screen` and opens that competition's winners.
Row LastWinnersRow(Competition* competition, const Podium& podium, ZubView& screen);

Row LastWinTimesRow(Coach* coach, int wins);
Row LastWinTimesRow(Team* team, int wins);
/// Cannot be pressed.
Row LastWinTimesRow(const Competition* competition, int wins);
