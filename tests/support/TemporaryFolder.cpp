/*
 * Makes a uniquely named folder under the system's temporary directory and removes it in the
 * destructor without throwing.
 */
#include "support/TemporaryFolder.h"

#include "platform/Random.h"

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / ("zubafon-" + Random::NewGuid())) {
    std::filesystem::create_directories(path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
