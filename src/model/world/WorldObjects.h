#pragma once

// The world together with every class it owns, for code that walks all of it: saving, loading and checking.

#include "model/club/Team.h"
#include "model/coach/Coach.h"
#include "model/competition/Competition.h"
#include "model/competition/Division.h"
#include "model/match/Match.h"
#include "model/player/Player.h"
#include "model/world/Confederation.h"
#include "model/world/Country.h"
#include "model/world/Region.h"
#include "model/world/RegionalFederation.h"
#include "model/world/World.h"
