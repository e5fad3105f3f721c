#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

struct DbTeams;

/// The JSON form of a teams database, in which players exchange clubs and the game keeps its own. Team files come
/// from anywhere, so the reader trusts nothing in them.
namespace TeamFile {

constexpr std::size_t MAX_BYTES = std::size_t{256} << 20;

/// What one text may ask of the reader, and so of everything that works on the clubs afterwards.
struct Limits {
    std::size_t clubs = 0;
    std::size_t playersPerClub = 0;
    std::size_t textBytesInClub = 0;  ///< Of each text of a club or of one of its players.
    std::size_t headerTextBytes = 0;  ///< Of each text about the file itself: its title, author, description …
    std::size_t memoryBytes = 0;      ///< That the records may take, as far as the reader can tell.
};

/// The game's own database, which only grows through the editor and through files within SHARED_FILE_LIMITS.
inline constexpr Limits STORED_LIMITS{.clubs = 100'000,
                                      .playersPerClub = 1000,
                                      .textBytesInClub = MAX_BYTES,
                                      .headerTextBytes = MAX_BYTES,
                                      .memoryBytes = std::size_t{160} << 20};

/// A file that another player shared. Far beyond what the editor makes: its names have at most 50 characters and its
/// squads 50 players. Within these limits a file is compared with the local clubs in seconds at most.
inline constexpr Limits SHARED_FILE_LIMITS{.clubs = 20'000,
                                           .playersPerClub = 100,
                                           .textBytesInClub = 256,
                                           .headerTextBytes = 16 << 10,
                                           .memoryBytes = std::size_t{96} << 20};

struct Damaged : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A text that may be whole and sound, but asks for more than its limits allow.
struct TooLarge : Damaged {
    using Damaged::Damaged;
};

/// Members that the text lacks keep their defaults, and unknown ones are passed over. Throws Damaged for anything but
/// one JSON object whose known members have the right type and range, and TooLarge for one beyond the limits.
DbTeams Read(std::string_view json, const Limits& limits = STORED_LIMITS);

std::string Write(const DbTeams& teams);

}  // namespace TeamFile
