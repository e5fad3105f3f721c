#pragma once

class GameDriver;

/// Plays a prepared career on without its screens, from the start of a season, and stops before the matches of a day.
/// Human coaches keep their jobs.
void FastForward(GameDriver& game, int seasons, int days);
