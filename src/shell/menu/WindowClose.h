#pragma once

/// What closing the window does. In a career it asks what leaving the game from the team screen asks, and while the
/// day's matches are under way, where no save can be made, whether to quit without saving; elsewhere it asks what
/// the menu's Quit asks.
namespace WindowClose {

void Ask();

}  // namespace WindowClose
