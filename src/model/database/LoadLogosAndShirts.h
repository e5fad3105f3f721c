#pragma once

#include <string>

#include "platform/Picture.h"

struct DbTeam;

/// The logos and shirts that come with the game, found by a club's ID or by one it had before. A club without a shirt
/// of its own wears the standard one in its colour.
namespace LoadLogosAndShirts {

/// White, to be tinted.
Picture StandardShirt();

/// No picture when the game has none for the club.
Picture LoadLogo(const DbTeam& team);
Picture LoadShirt(const DbTeam& team);

}  // namespace LoadLogosAndShirts
