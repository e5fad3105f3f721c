#include "platform/desktop/SingleCopySocket.h"

#include <cstdlib>
#include <cstring>

#include <QCryptographicHash>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

/// The longest path that a local socket address holds.
constexpr std::size_t LONGEST_SOCKET_PATH = sizeof(sockaddr_un::sun_path) - 1;

/// Several data folders share one runtime folder, so the data folder goes into the name, as a hash.
std::string SocketNameOf(const Path& dataFolder) {
    const QByteArray hash =
        QCryptographicHash::hash(QByteArray::fromStdString(dataFolder.string()), QCryptographicHash::Sha256);
    return "zubafon-" + hash.toHex().left(32).toStdString() + ".socket";
}

std::optional<Path> RuntimeFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || *runtime == '\0' || Path(runtime).is_relative()) {
        return std::nullopt;
    }
    return Path(runtime);
}

/// The folder inside the data folder, made private when it is new or when it is ours with too open a mode.
bool MakePrivateFolder(const Path& folder, std::string& problem) {
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        problem = "cannot make " + folder.string() + ": " + std::strerror(errno);
        return false;
    }
    struct stat status{};
    if (::lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
        (status.st_mode & 077) != 0) {
        ::chmod(folder.c_str(), 0700);
    }
    if (!SingleCopySocket::IsPrivateFolder(folder, ::geteuid())) {
        problem = folder.string() + " is not a folder of this user alone";
        return false;
    }
    return true;
}

}  // namespace

namespace SingleCopySocket {

bool IsPrivateFolder(const Path& folder, uid_t user) {
    struct stat status{};
    return ::lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == user &&
           (status.st_mode & 077) == 0;
}

bool IsUsersSocket(const Path& file, uid_t user) {
    struct stat status{};
    return ::lstat(file.c_str(), &status) == 0 && S_ISSOCK(status.st_mode) && status.st_uid == user;
}

std::optional<Path> PathFor(const Path& dataFolder, std::string& problem) {
    const std::string name = SocketNameOf(dataFolder);
    if (const std::optional<Path> runtime = RuntimeFolder();
        runtime && IsPrivateFolder(*runtime, ::geteuid()) && (*runtime / name).string().size() <= LONGEST_SOCKET_PATH) {
        return *runtime / name;
    }
    // The folder belongs to one data folder, so a short name leaves the most room for a long path.
    const Path own = dataFolder / "sockets";
    if (!MakePrivateFolder(own, problem)) {
        return std::nullopt;
    }
    if ((own / "zubafon.socket").string().size() > LONGEST_SOCKET_PATH) {
        problem = "the path of the data folder is too long for a local socket";
        return std::nullopt;
    }
    return own / "zubafon.socket";
}

std::optional<uid_t> PeerOf(int descriptor) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (::getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 || size != sizeof credentials) {
        return std::nullopt;
    }
    return credentials.uid;
}

}  // namespace SingleCopySocket
