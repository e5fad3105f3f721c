// Writes the flags of countries and regions: those of the flag package trimmed and scaled down, the others drawn
// from flags.txt in the same format.
#pragma once

#include <filesystem>

#include "Geography.h"

void WriteFlags(const Geography& geography, const std::filesystem::path& folder);
