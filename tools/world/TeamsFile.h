// Writes clubs as a team file, the form in which the game reads its built-in teams database.
#pragma once

#include <filesystem>
#include <vector>

#include "Clubs.h"

void WriteTeamsFile(const std::vector<ClubEntry>& clubs, const Geography& geography, const std::filesystem::path& path);
