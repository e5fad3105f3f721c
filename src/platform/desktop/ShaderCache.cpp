#include "platform/desktop/ShaderCache.h"

#include <cstdlib>

#include "platform/Files.h"

namespace {

/// Where the driver keeps its cache: the folder that the user gave it, else one in the user's cache folder.
Path CacheFolder() {
    for (const char* variable : {"MESA_SHADER_CACHE_DIR", "MESA_GLSL_CACHE_DIR"}) {
        if (const char* set = std::getenv(variable); set != nullptr && *set != '\0') {
            return set;
        }
    }
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache != nullptr && Path(cache).is_absolute()) {
        return Path(cache) / "mesa_shader_cache";
    }
    return Files::HomeFolder() / ".cache" / "mesa_shader_cache";
}

}  // namespace

namespace ShaderCache {

std::optional<std::string> TurnOffWithoutRoom() {
    for (const char* variable : {"MESA_SHADER_CACHE_DISABLE", "MESA_GLSL_CACHE_DISABLE"}) {
        if (std::getenv(variable) != nullptr) {
            return std::nullopt;  // The user's choice.
        }
    }
    const Path folder = CacheFolder();
    const std::optional<std::uintmax_t> free = Files::FreeSpace(folder);
    if (!free || *free >= LEAST_FREE_BYTES) {
        return std::nullopt;
    }
    ::setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    return "The graphics driver's shader cache is off for this run: only " + std::to_string(*free) +
           " bytes are free on the disk of " + folder.string();
}

}  // namespace ShaderCache
