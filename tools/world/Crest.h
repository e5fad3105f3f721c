// Draws a club's crest in its colours, echoing the pattern of its shirt. Every crest has a light rim, which keeps
// its outline clear on the game's dark page.
#pragma once

#include <QImage>

#include "Clubs.h"

QImage DrawCrest(const ClubEntry& club);
