#pragma once

#include <cstddef>
#include <cstdint>

#include "model/GameConstants.h"
#include "platform/SharedBytes.h"

struct DbTeam;
struct DbTeams;

/// How far the team editor lets a player's database grow. Each lies far beyond what a player makes by hand, and the
/// editor says so before a change would pass one, so that whatever the editor makes always saves, loads and, when
/// shared, is read by any other copy of the game.
namespace EditorLimits {

/// Clubs in one database; the game comes with about a tenth of them.
constexpr std::size_t TEAMS_MAX = 10'000;
/// A squad: the most a club can take into a career.
constexpr std::size_t PLAYERS_MAX = PLAYERS_PER_TEAM_MAX;
/// Bytes of all picked logos of a database together. A picked logo is stored at crest size, mostly in tens of KB.
constexpr std::size_t LOGO_BYTES_MAX = std::size_t{32} << 20;

/// Bytes of the text and of the memory that the store reads back which an import leaves to the editor: every logo that
/// a player may pick, at four characters a byte, and far more names and players than anyone types by hand.
constexpr std::size_t ROOM_BYTES = 4 * LOGO_BYTES_MAX + (std::size_t{64} << 20);
/// Of the memory that the records take, which an import leaves to the editor in the same way: the picked logos, and
/// far more typing than anyone does by hand. The editor itself adds no club past TEAMS_MAX, whose database at every
/// limit takes about 120 MB.
constexpr std::size_t RECORDS_ROOM_BYTES = LOGO_BYTES_MAX + (std::size_t{16} << 20);

bool MayAddTeam(const DbTeams& teams);
bool MayAddPlayer(const DbTeam& team);
/// Whether the club at `teamIndex` (-1 for a new one) may take a logo of these bytes in place of its own.
bool MayTakeLogo(const DbTeams& teams, int teamIndex, const SharedBytes& logo);

}  // namespace EditorLimits
