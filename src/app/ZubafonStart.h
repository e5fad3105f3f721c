#pragma once

#include <optional>
#include <vector>

#include "platform/Files.h"

class SingleCopy;

/// The start of a copy of the game: it takes the data folder, or hands its team files to the copy that has it, and
/// waits in its small window while that copy ends or does not answer. Nothing when this copy is to run; else the
/// status with which the process leaves.
std::optional<int> TakeTheFolder(SingleCopy& copy, const std::vector<Path>& teamFiles, const AppFolders& folders);
