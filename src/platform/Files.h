#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

using Path = std::filesystem::path;

/// The player's files. Everything that holds a player's data is written by WriteSafely.
namespace Files {

enum class WriteStep { CreateFolder, CreateFile, Write, Flush, Close, Rename, FlushFolder };

struct WriteError : std::runtime_error {
    WriteError(WriteStep step, const std::string& message, int code = 0)
        : runtime_error(message), step(step), code(code) {}

    WriteStep step;
    int code;  ///< The system's error number, as `errno` gives it; 0 when unknown.
};

/// Writes a temporary file (by default the target's name with ".temp"), flushes it to disk, renames it over the target
/// and flushes the folder, which it makes if need be. Whatever fails, the target is whole: the old file or the new.
/// Throws WriteError.
void WriteSafely(const Path& target, std::string_view bytes, Path temporary = {});

/// Hands on the bytes of a file, a piece at a time.
using Sink = std::function<void(std::string_view bytes)>;

/// The same for a file too large to be held whole: `write` hands its bytes to the sink. Before the rename `check` may
/// read the temporary file and throw to keep the target as it was. Throws WriteError, or what the two throw.
void WriteSafely(const Path& target, const std::function<void(const Sink&)>& write, Path temporary = {},
                 const std::function<void(const Path& temporary)>& check = {});

/// Why a file cannot be read.
struct ReadError : std::runtime_error {
    explicit ReadError(const std::string& message, int code = 0, bool isRegular = true)
        : runtime_error(message), code(code), isRegular(isRegular) {}

    int code;        ///< The system's error number, as `errno` gives it; 0 when the system gave none.
    bool isRegular;  ///< False for a path that names a folder, a pipe, a device or a socket.
};

/// A file opened for reading and checked as it was opened, not by its path beforehand: whatever the path names
/// meanwhile, what was checked is what is read. The open never waits, as one of a named pipe without a writer would,
/// and only a regular file is taken.
class ReadableFile {
public:
    /// Throws ReadError for a file that is missing, unreadable or no regular file.
    explicit ReadableFile(const Path& file);
    ReadableFile(ReadableFile&& other) noexcept;
    ReadableFile& operator=(ReadableFile&&) = delete;
    ~ReadableFile();

    /// Bytes in the file as it was opened; it may grow or shrink afterwards.
    std::uintmax_t Size() const { return size; }
    /// Up to `most` bytes into `into`, and how many; 0 at the end. Throws ReadError.
    std::size_t Read(char* into, std::size_t most);
    /// A name of the opened file itself, for a reader that takes a path; valid while this lives.
    Path Name() const;

private:
    int descriptor;
    std::uintmax_t size = 0;
    Path path;  ///< As it was asked for, for the messages.
};

/// The file's first `maxBytes`; nothing when it is missing, no regular file or unreadable.
std::optional<std::string> Read(const Path& file, std::size_t maxBytes = SIZE_MAX);

bool Exists(const Path& path);
/// True when the file is gone afterwards.
bool Delete(const Path& file);
/// Replaces whatever file is at `to`.
bool Rename(const Path& from, const Path& to);
/// The files directly inside a folder, sorted; only those with the extension (".bin") when one is given.
std::vector<Path> List(const Path& folder, std::string_view extension = {});
/// Bytes in the file; nothing when it is missing or no regular file.
std::optional<std::uintmax_t> Size(const Path& file);
/// Bytes free on the disk that holds the path, or will hold it.
std::optional<std::uintmax_t> FreeSpace(Path path);
/// The user's home folder, as the system names it.
Path HomeFolder();

}  // namespace Files

/// Where the game keeps its files.
struct AppFolders {
    Path data;    ///< Careers and the teams database.
    Path config;  ///< Preferences and settings.
    Path cache;   ///< Files that may be deleted at any time.

    /// "zubafon" in each of the user's XDG folders; the cache has a folder of its own for each data folder, since the
    /// copies of the game that run on two data folders share the user's cache, and each clears its own at its start.
    static AppFolders OfUser();
    /// The folder in `cache` that belongs to the data folder.
    static Path CacheOf(const Path& cache, const Path& data);
    /// The length of the name of that folder.
    static constexpr int CACHE_NAME_LENGTH = 16;
    static AppFolders Below(const Path& root) { return {root / "data", root / "config", root / "cache"}; }
};
