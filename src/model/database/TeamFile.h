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

struct Damaged : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Members that the text lacks keep their defaults, and unknown ones are passed over. Throws Damaged for anything but
/// one JSON object whose known members have the right type and range.
DbTeams Read(std::string_view json);

std::string Write(const DbTeams& teams);

}  // namespace TeamFile
