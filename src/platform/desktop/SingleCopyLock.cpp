#include "platform/desktop/SingleCopyLock.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t PRIVATE_MODE = 0600;

/// What a later start reads of the file.
constexpr std::size_t LONGEST_NOTE_BYTES = 4096;

std::string LastError() {
    return std::strerror(errno);
}

}  // namespace

SingleCopyLock::SingleCopyLock(Path file) : file(std::move(file)) {}

SingleCopyLock::~SingleCopyLock() {
    if (descriptor >= 0) {
        ::close(descriptor);
    }
}

bool SingleCopyLock::Open() {
    const char* name = file.c_str();
    // Only the user may open it: whoever can open a file can lock it, and so keep the game from starting.
    descriptor = ::open(name, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, PRIVATE_MODE);
    // The reason of the open that matters, not of a fallback.
    problemCode = descriptor < 0 ? errno : 0;
    problem = descriptor < 0 ? LastError() : "";
    if (descriptor < 0 && errno == EACCES) {
        // A lock file of ours that was made unreadable is put right; one of another user can still be locked when
        // it may be read.
        struct stat status{};
        if (::lstat(name, &status) == 0 && status.st_uid == ::geteuid() && ::chmod(name, PRIVATE_MODE) == 0) {
            descriptor = ::open(name, O_RDWR | O_CLOEXEC | O_NOFOLLOW);
        } else {
            descriptor = ::open(name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        }
    }
    if (descriptor < 0) {
        return false;
    }
    writable = (::fcntl(descriptor, F_GETFL) & O_ACCMODE) == O_RDWR;
    struct stat status{};
    if (writable && ::fstat(descriptor, &status) == 0 && status.st_uid == ::geteuid() &&
        (status.st_mode & 0777) != PRIVATE_MODE) {
        ::fchmod(descriptor, PRIVATE_MODE);  // Made by an older version, open to everyone.
    }
    return true;
}

SingleCopyLock::State SingleCopyLock::TryTake(const std::string& note) {
    if (descriptor < 0 && !Open()) {
        // Whatever stands in the way, a folder whose lock cannot be taken is never shared: its subfolders, or the
        // place a link points to, may still be written.
        struct stat status{};
        return ::lstat(file.c_str(), &status) == 0 ? State::Unusable : State::Unwritable;
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK || errno == EINTR) {
            return State::HeldElsewhere;
        }
        problemCode = errno;
        problem = LastError();
        return State::NoLocks;
    }
    formerNote = HoldersNote();
    WriteNote(note);
    return State::Held;
}

void SingleCopyLock::WriteNote(const std::string& note) {
    if (writable) {
        const std::string line = std::to_string(::getpid()) + "\n" + note + "\n";
        if (::ftruncate(descriptor, 0) != 0 || ::pwrite(descriptor, line.data(), line.size(), 0) < 0) {
            problemCode = errno;
            problem = LastError();
        }
    }
}

std::string SingleCopyLock::HoldersNote() const {
    const std::string held = Files::Read(file, LONGEST_NOTE_BYTES).value_or("");
    const std::size_t start = held.find('\n');
    const std::size_t end = held.find('\n', start + 1);
    return start == std::string::npos || end == std::string::npos ? "" : held.substr(start + 1, end - start - 1);
}
