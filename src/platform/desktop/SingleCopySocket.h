#pragma once

#include <optional>
#include <string>

#include <sys/types.h>

#include "platform/Files.h"

/// Where the running copy listens for later starts, and who may talk to it. The socket lives in a folder that only
/// the user can enter, and both ends check that the other is the same user, so that no other account on the machine
/// can receive a player's file paths or stand in the way of a hand-over.
namespace SingleCopySocket {

/// Why there is no socket where one was looked for.
struct Problem {
    enum class Kind {
        None,
        TooLong,     ///< The paths that could hold it are too long for a socket's address.
        NotPrivate,  ///< `where` is not a folder of this user alone.
        CannotMake,  ///< `where` cannot be made; `code` says why.
    };
    Kind kind = Kind::None;
    Path where;
    int code = 0;  ///< The system's error number.

    /// In English, for the log.
    std::string Text() const;
};

/// A real folder, not a link, that belongs to `user` and that no one else may enter.
bool IsPrivateFolder(const Path& folder, uid_t user);
/// A socket, not a link, that belongs to `user`.
bool IsUsersSocket(const Path& file, uid_t user);

/// The socket of the copy that runs on a data folder: in the user's runtime folder when it is a private one, else in a
/// private folder that it makes inside the data folder. Nothing, with the reason, when neither can be had, as when
/// the data folder's path is too long for a socket's address.
std::optional<Path> PathFor(const Path& dataFolder, Problem& problem);

/// For the running copy when PathFor has nothing: a socket in a new folder of a short, unforeseeable name among the
/// system's temporary files, made by the kernel for this user alone (0700), so that no one else can have made it
/// first or enter it. Later starts find it through the lock file's note, and check its folder, the socket's owner and
/// the peer as everywhere.
std::optional<Path> MakeShortSocketPath(Problem& problem);
/// Removes the socket and, when it lies in a folder that MakeShortSocketPath made, that folder. Only the copy that
/// holds the lock calls it, for its own socket or for one that a killed copy left.
void RemoveSocket(const Path& socket);

/// A socket connected to the one at `path`, non-blocking; -1 when none listens there within `milliseconds`. The path
/// is taken as bytes, whatever they encode.
int ConnectTo(const Path& path, int milliseconds);

/// The user at the other end of a connected local socket.
std::optional<uid_t> PeerOf(int descriptor);

}  // namespace SingleCopySocket
