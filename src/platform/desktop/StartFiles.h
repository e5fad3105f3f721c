#pragma once

#include <vector>

#include "platform/Files.h"

/// The team files that the command line names, as this start sees them. A path is kept as the system gave its bytes
/// and made absolute against this start's working folder, so that the running copy, which may get it, finds the same
/// file. A path into the process's own view of the system (`/proc/self/…`, `/dev/fd/3`, `/dev/stdin`, or a link that
/// leads there) would name something else in the running copy, so it is resolved here to the file it names; when that
/// is no file that
/// another process could open by a name, such as a pipe that the shell made, it stands apart as a stream.
struct StartFiles {
    std::vector<Path> files;
    std::vector<Path> streams;  ///< As given, to be told of.

    static StartFiles Of(const std::vector<Path>& arguments);
};
