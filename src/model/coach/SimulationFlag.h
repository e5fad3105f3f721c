#pragma once

#include "services/options/OptionValues.h"

/// The kind of decision a rule asks about when it wants to know whether a human is present to take it.
using SimulationFlag = OptionValues::SimulationFlag;
