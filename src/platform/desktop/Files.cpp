/*
 * Replaces files so that the target holds either its old content or the whole new one, and reads,
 * lists and locates files. A write fills and flushes a temporary file, lets the caller check it,
 * renames it over the target and then flushes the folder, in that order. Writing and opening for
 * reading report failure by exceptions with an error code, while the small queries answer with an
 * empty or false result. The user's folders come from the environment, with the password database
 * behind it for the home folder.
 */
#include "platform/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <utility>

#include <QCryptographicHash>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using Files::WriteStep;

// Must directly follow the system call it judges, since it reads errno. The code is saved first
// because building the message may change errno.
void Check(bool succeeded, WriteStep step, const Path& path) {
    if (!succeeded) {
        const int code = errno;
        throw Files::WriteError(step, path.string() + ": " + std::strerror(code), code);
    }
}

// Owns one descriptor and closes it on every way out, also when a Check throws. A failed open
// leaves -1, which the caller has to test.
class OpenFile {
public:
    OpenFile(const Path& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { Close(); }

    int Descriptor() const { return descriptor; }

    /// Some file systems report a failed write only here. The descriptor is gone afterwards either way.
    bool Close() { return descriptor < 0 || close(std::exchange(descriptor, -1)) == 0; }

private:
    int descriptor;
};

/// Gathers small pieces into writes of a useful size.
constexpr std::size_t WRITE_BYTES = std::size_t{1} << 20;

// A write may take only part of the bytes, so the loop goes on with the rest: of 10 bytes with 4
// taken, 6 remain. An interrupted call returns -1, which counts as 0 taken and is tried again.
void WriteAll(int descriptor, std::string_view bytes, const Path& path) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        Check(written >= 0 || errno == EINTR, WriteStep::Write, path);
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
}

// Returns only once the content is flushed and the descriptor closed without error, so that the
// rename that follows never puts unflushed content under the target's name.
void WriteAndFlush(const Path& path, const std::function<void(const Files::Sink&)>& produce) {
    OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    Check(file.Descriptor() >= 0, WriteStep::CreateFile, path);
    std::string pending;
    produce([&](std::string_view bytes) {
        // With 600 KiB gathered, a piece of 300 KiB is only appended, while one of 500 KiB reaches
        // the limit of 1024 KiB, and both go out at once.
        if (pending.size() + bytes.size() < WRITE_BYTES) {
            pending += bytes;
            return;
        }
        // What was gathered goes out before the new piece, which keeps the bytes in order, and
        // leaves the buffer empty for the next ones.
        WriteAll(file.Descriptor(), std::exchange(pending, {}), path);
        WriteAll(file.Descriptor(), bytes, path);
    });
    WriteAll(file.Descriptor(), pending, path);
    Check(fsync(file.Descriptor()) == 0, WriteStep::Flush, path);
    Check(file.Close(), WriteStep::Close, path);
}

// A rename is an entry in the folder, so it lasts through a power cut only once the folder itself
// is flushed.
void FlushFolder(const Path& path) {
    const OpenFile folder(path, O_RDONLY | O_DIRECTORY);
    // Some file systems cannot flush a folder and say so with EINVAL.
    Check(folder.Descriptor() >= 0 && (fsync(folder.Descriptor()) == 0 || errno == EINVAL), WriteStep::FlushFolder,
          path);
}

}  // namespace

namespace Files {

void WriteSafely(const Path& target, std::string_view bytes, Path temporary) {
    WriteSafely(target, [bytes](const Sink& sink) { sink(bytes); }, std::move(temporary));
}

// `check` sees the finished temporary file and rejects it by throwing; the target is then still
// untouched.
void WriteSafely(const Path& target, const std::function<void(const Sink&)>& write, Path temporary,
                 const std::function<void(const Path&)>& check) {
    // A bare file name has no parent, and an empty path could not be opened for the flush at the
    // end.
    const Path folder = target.has_parent_path() ? target.parent_path() : ".";
    if (temporary.empty()) {
        // The temporary file of "a/b.xml" is "a/b.xml.temp": in the same folder, as a rename
        // cannot cross file systems.
        temporary = Path(target) += ".temp";
    }
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        throw WriteError(WriteStep::CreateFolder, folder.string() + ": " + error.message(), error.value());
    }
    try {
        WriteAndFlush(temporary, write);
        if (check) {
            check(temporary);
        }
        Check(std::rename(temporary.c_str(), target.c_str()) == 0, WriteStep::Rename, target);
    } catch (...) {
        // The error is already held by the exception, so a failure to delete here neither hides
        // nor changes it.
        Delete(temporary);
        throw;
    }
    // Outside the try block, as the temporary name is gone after the rename. An error from here
    // means that the target already has its new content.
    FlushFolder(folder);
}

// O_NONBLOCK keeps the opening of a pipe without a writer from waiting, and O_NOCTTY keeps a
// terminal from becoming the program's own. The type is then asked of the descriptor, not of the
// path, so the file examined is the one that gets read.
ReadableFile::ReadableFile(const Path& file)
    : descriptor(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)), path(file) {
    if (descriptor < 0) {
        const int code = errno;
        throw ReadError(path.string() + ": " + std::strerror(code), code);
    }
    struct stat opened{};
    const bool isExamined = fstat(descriptor, &opened) == 0;
    if (!isExamined || !S_ISREG(opened.st_mode)) {
        const int code = isExamined ? 0 : errno;
        const std::string reason = isExamined ? "not a regular file" : std::strerror(code);
        // Closed by hand, because the destructor does not run when the constructor throws.
        close(std::exchange(descriptor, -1));
        throw ReadError(path.string() + ": " + reason, code, !isExamined);
    }
    size = static_cast<std::uintmax_t>(opened.st_size);
    // A regular file never waits anyway; its reads are as any other's.
    fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
}

// The source is left with -1, so only one of the two closes the descriptor.
ReadableFile::ReadableFile(ReadableFile&& other) noexcept
    : descriptor(std::exchange(other.descriptor, -1)), size(other.size), path(std::move(other.path)) {}

ReadableFile::~ReadableFile() {
    if (descriptor >= 0) {
        close(descriptor);
    }
}

// May give fewer bytes than asked; 0 means the end of the file, or that `most` was 0. A call
// broken off by a signal is repeated.
std::size_t ReadableFile::Read(char* into, std::size_t most) {
    while (true) {
        const ssize_t got = read(descriptor, into, most);
        if (got >= 0) {
            return static_cast<std::size_t>(got);
        }
        if (const int code = errno; code != EINTR) {
            throw ReadError(path.string() + ": " + std::strerror(code), code);
        }
    }
}

// Descriptor 7 gives "/proc/self/fd/7", which leads to the open file even after it was renamed. It
// holds only in this process and while this object lives.
Path ReadableFile::Name() const {
    return Path("/proc/self/fd") / std::to_string(descriptor);
}

// At most the first `maxBytes`: 4 of a file of 10. An empty file gives an empty string, and one
// that shrinks between the two steps gives nothing, as the read comes up short.
std::optional<std::string> Read(const Path& file, std::size_t maxBytes) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) {
        return std::nullopt;
    }
    std::string bytes(std::min<std::uintmax_t>(size, maxBytes), '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        return std::nullopt;
    }
    return bytes;
}

bool Exists(const Path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

// A file that is already gone counts as deleted. Folders are not removed.
bool Delete(const Path& file) {
    return unlink(file.c_str()) == 0 || errno == ENOENT;
}

bool Rename(const Path& from, const Path& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

std::vector<Path> List(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code unreadable;
        if (entry->is_regular_file(unreadable) && (extension.empty() || entry->path().extension() == extension)) {
            files.push_back(entry->path());
        }
    }
    // The system lists entries in no set order; sorting makes the result repeatable. A folder that
    // cannot be opened gives an empty list, and an error midway ends the list early.
    std::ranges::sort(files);
    return files;
}

std::optional<std::uintmax_t> Size(const Path& file) {
    std::error_code error;
    const std::uintmax_t bytes = fs::file_size(file, error);
    return error ? std::nullopt : std::optional(bytes);
}

// Asks the nearest folder that exists: for "/a/b/c" with only "/a" there, it is "/a". So the space
// can be known before the folders are created.
std::optional<std::uintmax_t> FreeSpace(Path path) {
    while (!Exists(path) && path.has_relative_path()) {
        path = path.parent_path();
    }
    std::error_code error;
    const fs::space_info space = fs::space(path, error);
    return error ? std::nullopt : std::optional(space.available);
}

}  // namespace Files

namespace {

/// The user's own folder of a kind, as the XDG variables and the home folder give it, byte for byte: a home folder
/// whose name is no UTF-8 is still the one the system means. A variable that is unset, empty or relative is ignored.
Path UserFolder(const char* variable, const char* belowHome) {
    if (const char* set = std::getenv(variable); set != nullptr && Path(set).is_absolute()) {
        return set;
    }
    return Files::HomeFolder() / belowHome;
}

}  // namespace

Path Files::HomeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return home;
    }
    const passwd* user = ::getpwuid(::geteuid());
    return user != nullptr && user->pw_dir != nullptr ? Path(user->pw_dir) : Path("/");
}

AppFolders AppFolders::OfUser() {
    const Path data = UserFolder("XDG_DATA_HOME", ".local/share") / "zubafon";
    return {data, UserFolder("XDG_CONFIG_HOME", ".config") / "zubafon",
            CacheOf(UserFolder("XDG_CACHE_HOME", ".cache") / "zubafon", data)};
}

// Names the cache by a hash of the data folder's full path, so copies with different data folders
// keep separate caches. The data folder need not exist yet; if its links cannot be resolved, the
// absolute path serves, and failing that the path as given.
Path AppFolders::CacheOf(const Path& cache, const Path& data) {
    // Two spellings of one data folder are one copy's, as they share one lock.
    std::error_code error;
    Path resolved = fs::weakly_canonical(data, error);
    if (error) {
        resolved = fs::absolute(data, error);
    }
    const std::string& bytes = (error ? data : resolved).native();
    const QByteArray hash =
        QCryptographicHash::hash(QByteArray(bytes.data(), qsizetype(bytes.size())), QCryptographicHash::Sha256);
    return cache / hash.toHex().left(CACHE_NAME_LENGTH).toStdString();
}
