#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/SavedGamesShortInfo.h"
#include "platform/Files.h"

/// The folder of saved careers, one file to a career, named after it.
namespace SavedGames {

struct Entry {
    Path path;
    std::string name;
    std::optional<SavedGamesShortInfo::SavedGame> summary;  ///< None when it is damaged.

    bool IsAutoSave() const;
};

/// Why a name would make no file inside the folder.
enum class NameFault { None, Empty, NotPlain, TooLong };

/// A name that makes a file inside the folder: not empty, no path, and short enough for a file system.
NameFault FaultOfName(std::string_view name);
inline bool IsValidName(std::string_view name) {
    return FaultOfName(name) == NameFault::None;
}
Path PathOf(std::string_view name);
std::string NameOf(const Path& file);

/// Every file of an accepted version: the automatic save, then the newest first, then those without a summary.
std::vector<Entry> List();

}  // namespace SavedGames
