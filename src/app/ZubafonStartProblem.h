#pragma once

#include <string>

/// A start of the game that cannot run says why in a small window of its own, before any of the game's screens, and
/// waits until the player has read it. The game's texts are not loaded at that point, so it speaks English.
void ShowStartProblem(const std::string& problem);
