#include "platform/desktop/StartFiles.h"

#include <cstdlib>
#include <deque>
#include <memory>
#include <string_view>

#include <sys/stat.h>

namespace {

/// A path whose meaning depends on the process that opens it.
bool IsOfThisProcess(const Path& absolute) {
    const std::string normal = absolute.lexically_normal().native();
    for (const std::string_view folder : {"/proc/", "/dev/fd/"}) {
        if (normal.starts_with(folder) || normal + "/" == folder) {
            return true;
        }
    }
    return normal == "/dev/stdin" || normal == "/dev/stdout" || normal == "/dev/stderr";
}

/// Whether the path, or a link on its way, leads into the process's own view of the system.
bool PassesThroughThisProcess(const Path& absolute) {
    constexpr int MOST_LINKS = 40;  // As the system follows at most.
    const Path parts = absolute.relative_path();
    std::deque<Path> ahead(parts.begin(), parts.end());
    Path reached = "/";
    for (int links = 0; !ahead.empty();) {
        const Path part = std::move(ahead.front());
        ahead.pop_front();
        if (part.empty() || part == ".") {
            continue;
        }
        Path next = part == ".." ? reached.parent_path() : reached / part;
        if (IsOfThisProcess(next)) {
            return true;
        }
        struct stat status{};
        if (::lstat(next.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            reached = std::move(next);  // What is missing stays as it is written.
            continue;
        }
        std::error_code error;
        const Path target = std::filesystem::read_symlink(next, error);
        if (error || ++links > MOST_LINKS) {
            return false;
        }
        if (target.is_absolute()) {
            reached = "/";
        }
        const Path targetParts = target.relative_path();
        ahead.insert(ahead.begin(), targetParts.begin(), targetParts.end());
    }
    return false;
}

/// The name, outside the process's own view, of the regular file that the path names here; nothing when there is none.
std::optional<Path> NameOfFile(const Path& path) {
    struct stat named{};
    if (::stat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode)) {
        return std::nullopt;
    }
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
    if (!resolved) {
        return std::nullopt;
    }
    // The name of a file that was deleted, or renamed meanwhile, may name another file or none: only the same one
    // counts.
    struct stat found{};
    const Path name(resolved.get());
    if (IsOfThisProcess(name) || ::stat(name.c_str(), &found) != 0 || found.st_dev != named.st_dev ||
        found.st_ino != named.st_ino) {
        return std::nullopt;
    }
    return name;
}

}  // namespace

StartFiles StartFiles::Of(const std::vector<Path>& arguments) {
    StartFiles start;
    for (const Path& argument : arguments) {
        std::error_code error;
        Path absolute = std::filesystem::absolute(argument, error);
        if (error) {
            // The working folder is gone: the path stays relative, and the game says that it cannot be found.
            start.files.push_back(argument);
        } else if (!PassesThroughThisProcess(absolute)) {
            start.files.push_back(std::move(absolute));
        } else if (std::optional<Path> name = NameOfFile(absolute)) {
            start.files.push_back(std::move(*name));
        } else {
            start.streams.push_back(argument);
        }
    }
    return start;
}
