#pragma once

// The names and versions of the files the game keeps. Folders are relative to its persistent data folder.

#include <array>
#include <cstdint>
#include <string_view>

inline constexpr std::string_view SAVELOAD_PATH = "SaveGames";
inline constexpr std::string_view AUTOSAVE_DEFAULT_NAME = "Auto-save";
inline constexpr std::string_view SAVE_GAME_EXTENSION = ".bin";
inline constexpr std::string_view LOG_ERROR_PATH = "LogError";

/// Versions are dates, so they compare as texts. Only the current one is written.
inline constexpr std::string_view CURRENT_SAVE_GAME_VERSION = "20251104";
inline constexpr std::array<std::string_view, 11> ALLOWED_GAME_VERSIONS{
    "20200801", "20200817", "20200825", "20201104", "20201110", "20201127",
    "20210130", "20210421", "20220516", "20220918", "20251104",
};

inline constexpr std::int64_t FREE_SPACE_REQUIRED_IN_MB_STANDARD = 25;
inline constexpr std::int64_t FREE_SPACE_REQUIRED_IN_MB_HUGE_TEST = 250'000;
