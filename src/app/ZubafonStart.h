#pragma once

#include <optional>
#include <vector>

#include "platform/Files.h"
#include "platform/desktop/StartFiles.h"

class SingleCopy;

/// The start of a copy of the game: it takes the data folder, or hands its team files to the copy that has it, and
/// waits while that copy starts, ends or does not answer, in its small window when that takes more than a moment.
/// Nothing when this copy is to run; else the status with which the process leaves.
std::optional<int> TakeTheFolder(SingleCopy& copy, const StartFiles& files, const AppFolders& folders);
