#pragma once

// How clubs and coaches look on a screen: their pictures, as sprite names for a template, and their colours.

#include <string>

#include "platform/Color.h"

class Coach;
class Match;
class Team;
struct DbTeam;

/// The club's logo, else its shirt. A club that has left the teams database wears the standard shirt in its colour.
std::string DrawLogoOnImage(const Team* team);
std::string DrawLogoOnImage(const DbTeam& record);
/// That of his club, or a figure for a coach without one.
std::string DrawLogoOnImage(const Coach* coach);

std::string DrawShirtOnImage(const Team* team);
std::string DrawShirtOnImage(const DbTeam& record);
std::string DrawShirtOnImage(const Coach* coach);

/// The flag of the club's country, else its shirt.
std::string DrawCountryFlagOnImage(const Team* team);
/// The flag of the club's country, else the default flag.
std::string DrawDefaultCountryFLagOnImage(const Team* team);

Color GetCoachTextColor(const Coach* coach);
Color GetCoachTextColor(const Team* team);
/// From red through yellow to green.
Color GetMoraleColor(const Team* team);

/// Markup: the club's goals, with those of the first leg small beside them, or its goals in the shoot-out.
std::string GetGoalsString(const Match* match, bool isHome);
Color GetGoalTextColor(const Team* team);
Color GetGoalBackgroundColor(const Team* team);
