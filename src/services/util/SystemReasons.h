#pragma once

#include <string>

/// What the system says when a file or folder cannot be used, in the player's language: the common reasons in the
/// game's own words, any other as the system words it.
namespace Util {

/// The reason for the system's error number `code`, as a clause that fits after a colon; `systemText` is the system's
/// own wording, said when the game has none of its own.
std::string SystemReason(int code, const std::string& systemText);

}  // namespace Util
