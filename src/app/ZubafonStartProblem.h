#pragma once

#include <functional>
#include <optional>
#include <string>

/// What the small window of a start says: a start that cannot run says why, and one that waits for another copy of the
/// game says for what. It comes before any of the game's screens, in the language the player chose for the game.
struct StartMessage {
    std::string title;
    std::string text;
    std::string button;  ///< Closes the window.
};

/// Shows the message until the player has read it and closed the window.
void ShowStartProblem(const StartMessage& message);

/// Shows what `current` gives, asked again every tenth of a second, until it gives nothing (true) or the player closes
/// the window (false).
bool ShowStartWindow(const std::function<std::optional<StartMessage>()>& current);
