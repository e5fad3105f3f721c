#pragma once

#include "platform/Files.h"

/// An empty folder that is deleted with all it holds when the test ends.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const Path path;
};
