// Faults of the system that the tests of several running copies put under the real program (LD_PRELOAD), each asked
// for by an environment variable:
//   ZUB_FAULT_NO_LOCKS      flock fails with ENOLCK, as on a network folder without locks.
//   ZUB_FAULT_HOLD_FLUSHES  the path of a file; while it exists, every flush to disk waits, as a slow disk would.
//   ZUB_FAULT_STUCK_READS   the end of a file's name; a read of such a file never returns, as on a dead mount.
//   ZUB_FAULT_HOLD_READS    the path of a file; while it exists, every read of a file whose name ends as
//                           ZUB_FAULT_HELD_READS says waits, as one of a large file on a slow disk would.
//   ZUB_FAULT_FULL_DISK     a folder; the disk of everything below it has no free space.
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include <dlfcn.h>
#include <sys/file.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

template <class Function>
Function* Next(const char* name) {
    return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

constexpr useconds_t LOOK_AGAIN_MICROSECONDS = 20'000;

}  // namespace

extern "C" int flock(int descriptor, int operation) {
    if (std::getenv("ZUB_FAULT_NO_LOCKS") != nullptr) {
        errno = ENOLCK;
        return -1;
    }
    static auto* const next = Next<int(int, int)>("flock");
    return next(descriptor, operation);
}

extern "C" int fsync(int descriptor) {
    const char* hold = std::getenv("ZUB_FAULT_HOLD_FLUSHES");
    while (hold != nullptr && ::access(hold, F_OK) == 0) {
        ::usleep(LOOK_AGAIN_MICROSECONDS);
    }
    static auto* const next = Next<int(int)>("fsync");
    return next(descriptor);
}

namespace {

bool NameEndsAs(int descriptor, const char* ending) {
    std::array<char, 4096> name{};
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    const ssize_t length = ::readlink(link.c_str(), name.data(), name.size() - 1);
    const std::size_t size = std::strlen(ending);
    return length >= 0 && static_cast<std::size_t>(length) >= size &&
           std::strcmp(name.data() + length - size, ending) == 0;
}

int FullDisk(const char* path, struct statvfs* status) {
    const char* full = std::getenv("ZUB_FAULT_FULL_DISK");
    if (full != nullptr && std::strncmp(path, full, std::strlen(full)) == 0) {
        status->f_bavail = 0;
        status->f_bfree = 0;
    }
    return 0;
}

}  // namespace

extern "C" int statvfs(const char* path, struct statvfs* status) {
    static auto* const next = Next<int(const char*, struct statvfs*)>("statvfs");
    return next(path, status) == 0 ? FullDisk(path, status) : -1;
}

extern "C" int statvfs64(const char* path, struct statvfs64* status) {
    static auto* const next = Next<int(const char*, struct statvfs64*)>("statvfs64");
    return next(path, status) == 0 ? FullDisk(path, reinterpret_cast<struct statvfs*>(status)) : -1;
}

extern "C" ssize_t read(int descriptor, void* bytes, size_t count) {
    if (const char* stuck = std::getenv("ZUB_FAULT_STUCK_READS"); stuck != nullptr) {
        while (NameEndsAs(descriptor, stuck)) {
            ::pause();
        }
    }
    const char* hold = std::getenv("ZUB_FAULT_HOLD_READS");
    const char* held = std::getenv("ZUB_FAULT_HELD_READS");
    if (hold != nullptr && held != nullptr && NameEndsAs(descriptor, held)) {
        while (::access(hold, F_OK) == 0) {
            ::usleep(LOOK_AGAIN_MICROSECONDS);
        }
    }
    static auto* const next = Next<ssize_t(int, void*, size_t)>("read");
    return next(descriptor, bytes, count);
}
