#pragma once

#include "Track.h"

/// The game's clips, named like the values of Sound.

Track Click();
Track Goal();
Track RedCard();
Track Injury();
Track MatchEvent();
Track Winner();
Track DivisionUp();
Track MenuMusic();
Track TeamMusic();
