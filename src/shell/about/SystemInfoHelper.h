#pragma once

#include <string>

class ListOfParameters;

/// What support needs to know of a player's device and of his copy of the game.
namespace SystemInfoHelper {

/// One line for each fact, in the player's language.
std::string BuildPlainText();
/// The same facts as read-only rows.
void AppendToParameters(ListOfParameters& list);

}  // namespace SystemInfoHelper
