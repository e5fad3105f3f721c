#include "platform/desktop/SingleCopySocket.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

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

/// The name of the folders that MakeShortSocketPath makes; mkdtemp fills in the X.
constexpr std::string_view SHORT_FOLDER_PREFIX = "zubafon-";
constexpr std::string_view SHORT_FOLDER_NAME = "zubafon-XXXXXX";
constexpr std::string_view SHORT_SOCKET_NAME = "zubafon.socket";

/// The folder inside the data folder, made private when it is new or when it is ours with too open a mode.
bool MakePrivateFolder(const Path& folder, SingleCopySocket::Problem& problem) {
    using Kind = SingleCopySocket::Problem::Kind;
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        problem = {.kind = Kind::CannotMake, .where = folder, .code = errno};
        return false;
    }
    struct stat status{};
    if (::lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
        (status.st_mode & 077) != 0) {
        ::chmod(folder.c_str(), 0700);
    }
    if (!SingleCopySocket::IsPrivateFolder(folder, ::geteuid())) {
        problem = {.kind = Kind::NotPrivate, .where = folder};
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

std::string Problem::Text() const {
    switch (kind) {
        case Kind::TooLong:
            return "the paths that could hold the game's local socket are too long for one";
        case Kind::NotPrivate:
            return where.string() + " is not a folder of this user alone";
        case Kind::CannotMake:
            return "cannot make " + where.string() + ": " + std::strerror(code);
        case Kind::None:
            break;
    }
    return {};
}

std::optional<Path> PathFor(const Path& dataFolder, Problem& problem) {
    const std::string name = SocketNameOf(dataFolder);
    if (const std::optional<Path> runtime = RuntimeFolder();
        runtime && IsPrivateFolder(*runtime, ::geteuid()) && (*runtime / name).string().size() <= LONGEST_SOCKET_PATH) {
        return *runtime / name;
    }
    // The folder belongs to one data folder, so a short name leaves the most room for a long path.
    const Path own = dataFolder / "sockets";
    if ((own / "zubafon.socket").string().size() > LONGEST_SOCKET_PATH) {
        problem = {.kind = Problem::Kind::TooLong, .where = dataFolder};  // No folder made for nothing.
        return std::nullopt;
    }
    if (!MakePrivateFolder(own, problem)) {
        return std::nullopt;
    }
    return own / "zubafon.socket";
}

std::optional<Path> MakeShortSocketPath(Problem& problem) {
    std::error_code error;
    std::vector<Path> bases{"/tmp"};
    if (const Path temporary = std::filesystem::temp_directory_path(error); !error && temporary.is_absolute()) {
        bases.insert(bases.begin(), temporary);
    }
    for (const Path& base : bases) {
        std::string folder = (base / SHORT_FOLDER_NAME).string();
        if (folder.size() + 1 + SHORT_SOCKET_NAME.size() > LONGEST_SOCKET_PATH) {
            continue;
        }
        if (::mkdtemp(folder.data()) == nullptr) {
            problem = {.kind = Problem::Kind::CannotMake, .where = base / SHORT_FOLDER_NAME, .code = errno};
            continue;
        }
        if (!IsPrivateFolder(folder, ::geteuid())) {
            ::rmdir(folder.c_str());
            problem = {.kind = Problem::Kind::NotPrivate, .where = folder};
            continue;
        }
        return Path(folder) / SHORT_SOCKET_NAME;
    }
    if (problem.kind == Problem::Kind::None) {
        problem = {.kind = Problem::Kind::TooLong};
    }
    return std::nullopt;
}

void RemoveSocket(const Path& socket) {
    const uid_t user = ::geteuid();
    if (!IsUsersSocket(socket, user)) {
        return;
    }
    ::unlink(socket.c_str());
    const Path folder = socket.parent_path();
    if (socket.filename() == SHORT_SOCKET_NAME && folder.filename().string().starts_with(SHORT_FOLDER_PREFIX) &&
        folder.filename().string().size() == SHORT_FOLDER_NAME.size() && IsPrivateFolder(folder, user)) {
        ::rmdir(folder.c_str());  // Fails, as it should, when anything else is in it.
    }
}

int ConnectTo(const Path& path, int milliseconds) {
    const std::string& name = path.native();
    sockaddr_un address{.sun_family = AF_UNIX};
    if (name.size() > LONGEST_SOCKET_PATH) {
        return -1;
    }
    std::memcpy(address.sun_path, name.c_str(), name.size() + 1);
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (descriptor < 0) {
        return -1;
    }
    // A listener whose backlog is full turns a connection away for now; it is asked again until the time is up.
    constexpr int RETRY_MILLISECONDS = 20;
    for (int waited = 0;; waited += RETRY_MILLISECONDS) {
        if (::connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            return descriptor;
        }
        if ((errno != EAGAIN && errno != EINTR) || waited >= milliseconds) {
            ::close(descriptor);
            return -1;
        }
        ::usleep(RETRY_MILLISECONDS * 1000);
    }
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
