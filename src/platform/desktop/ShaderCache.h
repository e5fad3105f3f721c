#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// The graphics driver keeps the shaders it has built in a cache on disk, and the software renderer maps that cache's
/// files into memory: on a disk without room, a write into them ends the game at once (SIGBUS). So when the cache's
/// disk has too little room, the game starts with the driver's cache off, unless the user has said otherwise.
namespace ShaderCache {

/// The least free space on the cache's disk with which the driver keeps its cache.
constexpr std::uintmax_t LEAST_FREE_BYTES = std::uintmax_t{256} << 20;

/// Before the window system starts, and before any thread that reads the environment: turns the driver's cache off
/// when its disk lacks room and the user has not set whether it is on. What was done, for the log; nothing when
/// nothing was.
std::optional<std::string> TurnOffWithoutRoom();

}  // namespace ShaderCache
