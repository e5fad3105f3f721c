#pragma once

#include <string>

#include "platform/Files.h"

/// Packs a saved career to go with a bug report. There is one archive at a time, in the cache folder.
namespace BugReportZipper {

struct Result {
    Path archive;  ///< Empty after a failure.
    std::string error;
};

Result ZipSave(const Path& saveFile);
void Cleanup();
Path TempDir();

}  // namespace BugReportZipper
