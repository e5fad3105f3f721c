/*
 * Stands between the game and the system's file calls. The `__wrap_` functions at the end receive
 * the calls, ask the guard classes whether to refuse, hold or fail them, and otherwise pass them
 * to the `__real_` functions. A guard registers itself in a static pointer or flag when it is made
 * and clears that when it goes, so a second one in the same slot would replace the first.
 */
#include "support/DiskFault.h"

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <string_view>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

DiskFault::DiskFault(int operationNumber, Effect effect, Reach reach)
    : reach(reach), operationsLeft(operationNumber), effect(effect) {
    if (reach == Reach::ThisThread) {
        active = this;
    } else {
        everywhere = this;
    }
}

DiskFault::~DiskFault() {
    if (reach == Reach::ThisThread) {
        active = nullptr;
    } else {
        everywhere = nullptr;
    }
}

// After the fork the child has the calling thread alone, so threads that `work` needs must be
// started inside it. `_exit` skips the exit handlers and static destructors copied from the
// parent, and counts as a normal end, hence false.
bool DiskFault::KillAt(int operationNumber, const std::function<void()>& work, Reach reach) {
    const pid_t child = fork();
    if (child == 0) {
        const DiskFault fault(operationNumber, Effect::KillProcess, reach);
        work();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// The counter is tested before it is lowered: number 0 hits the first call, number 2 the third. It
// then goes on below zero, so later calls pass.
bool DiskFault::IsDue(const char* call) {
    DiskFault* const fault = Active();
    if (fault == nullptr || fault->operationsLeft-- != 0) {
        return false;
    }
    fault->failedCall = call;
    return true;
}

// Call it right after `IsDue` said yes on the same thread, as `Active()` is used without a null
// check.
int DiskFault::Strike(int error) {
    if (Active()->effect == Effect::KillProcess) {
        raise(SIGKILL);
    }
    errno = error;
    return -1;
}

std::mutex HeldWrites::lock;
std::condition_variable HeldWrites::changed;

HeldWrites::HeldWrites() : owner(std::this_thread::get_id()) {
    const std::scoped_lock holding(lock);
    active = this;
}

// `hasWaiter` stays set, so this returns at once when the write came first.
void HeldWrites::WaitForAWrite() {
    std::unique_lock waiting(lock);
    changed.wait(waiting, [this] { return hasWaiter; });
}

// The destructor calls this again after an explicit release. The comparison keeps that second call
// from ending the hold of another object made in between.
void HeldWrites::Release() {
    const std::scoped_lock releasing(lock);
    if (active == this) {
        active = nullptr;
    }
    changed.notify_all();
}

// The owner's writes go through, or the test would wait for itself. One condition variable serves
// both the test and the held writers, which is why everyone is notified and each checks its own
// condition.
void HeldWrites::Pass() {
    std::unique_lock waiting(lock);
    if (active == nullptr || active->owner == std::this_thread::get_id()) {
        return;
    }
    active->hasWaiter = true;
    changed.notify_all();
    changed.wait(waiting, [] { return active == nullptr; });
}

std::mutex HeldOpens::lock;
std::condition_variable HeldOpens::changed;

HeldOpens::HeldOpens(std::string nameEnding) : ending(std::move(nameEnding)) {
    const std::scoped_lock holding(lock);
    active = this;
}

HeldOpens::~HeldOpens() {
    const std::scoped_lock releasing(lock);
    active = nullptr;
    changed.notify_all();
}

void HeldOpens::Pass(const char* path) {
    if (active == nullptr) {
        return;
    }
    // `active` is tested again under the lock, since the holder may have gone after the first
    // look. The holder's destructor needs the same lock, so `ending` still exists while it is
    // compared.
    std::unique_lock waiting(lock);
    changed.wait(waiting,
                 [path] { return active == nullptr || !std::string_view(path).ends_with(active.load()->ending); });
}

// NOLINTBEGIN(bugprone-reserved-identifier,readability-identifier-naming): the linker's --wrap sets these names.
extern "C" {

int __real_open(const char* path, int flags, ...);
ssize_t __real_write(int file, const void* bytes, size_t count);
int __real_fsync(int file);
int __real_rename(const char* from, const char* to);
int __real_unlink(const char* path);
int __real_close(int file);

int __wrap_open(const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    // A mode is passed only along with O_CREAT; reading an argument that is not there would be
    // undefined.
    const mode_t mode = (flags & O_CREAT) != 0 ? va_arg(rest, mode_t) : 0;
    va_end(rest);
    // This comes before the count, so a refused open does not use up one of a DiskFault's
    // operations.
    if (ReadOnlyDisk::active && (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0) {
        errno = EROFS;
        return -1;
    }
    HeldOpens::Pass(path);
    return DiskFault::IsDue("open") ? DiskFault::Strike(EACCES) : __real_open(path, flags, mode);
}

ssize_t __wrap_write(int file, const void* bytes, size_t count) {
    if (file > STDERR_FILENO) {
        HeldWrites::Pass();
    }
    if (file <= STDERR_FILENO || !DiskFault::IsDue("write")) {
        return __real_write(file, bytes, count);
    }
    // Half of the bytes still reach the file, 5 out of 10, so the caller's recovery has to cope
    // with a torn file and not just a missing one.
    __real_write(file, bytes, count / 2);
    return DiskFault::Strike(ENOSPC);
}

int __wrap_fsync(int file) {
    return DiskFault::IsDue("fsync") ? DiskFault::Strike(EIO) : __real_fsync(file);
}

int __wrap_rename(const char* from, const char* to) {
    if (ReadOnlyDisk::active) {
        errno = EROFS;
        return -1;
    }
    return DiskFault::IsDue("rename") ? DiskFault::Strike(EIO) : __real_rename(from, to);
}

/// Only the closing of a file that was written can lose data.
int __wrap_close(int file) {
    // The access mode has to be read before the close, after which the descriptor is no longer
    // valid.
    const int access = fcntl(file, F_GETFL);
    const bool wasWritable = file > STDERR_FILENO && access >= 0 && (access & O_ACCMODE) != O_RDONLY;
    const int closed = __real_close(file);
    return wasWritable && DiskFault::IsDue("close") ? DiskFault::Strike(EIO) : closed;
}

int __wrap_unlink(const char* path) {
    if (ReadOnlyDisk::active) {
        errno = EROFS;
        return -1;
    }
    return DiskFault::IsDue("unlink") ? DiskFault::Strike(EIO) : __real_unlink(path);
}
}
// NOLINTEND(bugprone-reserved-identifier,readability-identifier-naming)
