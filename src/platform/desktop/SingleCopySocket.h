#pragma once

#include <optional>
#include <string>

#include <sys/types.h>

#include "platform/Files.h"

/// Where the running copy listens for later starts, and who may talk to it. The socket lives in a folder that only
/// the user can enter, and both ends check that the other is the same user, so that no other account on the machine
/// can receive a player's file paths or stand in the way of a hand-over.
namespace SingleCopySocket {

/// A real folder, not a link, that belongs to `user` and that no one else may enter.
bool IsPrivateFolder(const Path& folder, uid_t user);
/// A socket, not a link, that belongs to `user`.
bool IsUsersSocket(const Path& file, uid_t user);

/// The socket of the copy that runs on a data folder: in the user's runtime folder when it is a private one, else in a
/// private folder that it makes inside the data folder. Nothing, with the reason, when neither can be had.
std::optional<Path> PathFor(const Path& dataFolder, std::string& problem);

/// The user at the other end of a connected local socket.
std::optional<uid_t> PeerOf(int descriptor);

}  // namespace SingleCopySocket
