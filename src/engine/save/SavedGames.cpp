/*
 * Finds, checks and orders the saved careers in one folder below the application's data folder. A
 * check reads the head of a file, takes the version from it and goes on to the summary only when
 * that version is accepted. Errors raised on the way end inside the two check methods, which turn
 * them into false or null, so one bad file does not stop a listing. SavedGames::List builds on
 * both checks to tell a damaged summary from a refused version.
 */
#include "engine/save/SavedGames.h"

#include <algorithm>
#include <tuple>

#include "engine/DataManager.h"
#include "engine/GameFiles.h"
#include "engine/save/SaveFile.h"
#include "platform/Application.h"
#include "platform/Log.h"

namespace {

constexpr std::size_t FILE_NAME_BYTES_MAX = 255;
/// Many times what the version and the summary of eight coaches take; listing reads no further.
constexpr std::size_t HEAD_BYTES = std::size_t{32} * 1024;

// Turns a failed read into an exception, so that the callers handle an unreadable file in the same
// catch as a malformed one.
std::string ReadHead(const Path& file) {
    std::optional<std::string> head = Files::Read(file, HEAD_BYTES);
    if (!head) {
        throw std::runtime_error(file.string() + " cannot be read");
    }
    // The move is needed: the optional's content is not a local variable of the return type, so a
    // plain return would copy the string.
    return std::move(*head);
}

}  // namespace

DateTime SavedGamesShortInfo::Date::GetAsDateTime() const {
    // Fields that make no date give a default DateTime instead of an error.
    return DateTime::From(year, month, day, hour, minute, second).value_or(DateTime{});
}

Path DataManager::SaveFolder() {
    return Application::instance->folders.data / SAVELOAD_PATH;
}

std::string_view DataManager::ActiveSaveGameVersion() {
    return CURRENT_SAVE_GAME_VERSION;
}

bool DataManager::GameVersionAllowed(std::string_view version) {
    // Versions are matched exactly, not by order: a newer or older one passes only if it is in the
    // list.
    return std::ranges::find(ALLOWED_GAME_VERSIONS, version) != ALLOWED_GAME_VERSIONS.end();
}

bool DataManager::CheckSaveGameVersion(const Path& filePath) {
    try {
        const std::string head = ReadHead(filePath);
        std::string_view bytes = head;
        return GameVersionAllowed(SaveFile::ReadVersion(bytes));
    } catch (const std::exception& error) {
        Log::Error("ERROR CheckSaveGameVersion - {}", error.what());
        return false;
    }
}

// Null has three causes: the file is unreadable, its version is refused, or its summary is
// damaged. A caller that must tell them apart asks CheckSaveGameVersion as well.
std::optional<DataManager::SaveFileHead> DataManager::CheckSaveGameVersionAndGetShortInfo(const Path& filePath) {
    try {
        const std::string head = ReadHead(filePath);
        std::string_view bytes = head;
        std::string version = SaveFile::ReadVersion(bytes);
        if (!GameVersionAllowed(version)) {
            return std::nullopt;
        }
        return SaveFileHead{SaveFile::ReadSummary(bytes), std::move(version)};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool DataManager::HasSavedGames() {
    // Looks at versions only, so a save with a damaged summary still counts.
    return std::ranges::any_of(Files::List(SaveFolder(), SAVE_GAME_EXTENSION), CheckSaveGameVersion);
}

namespace SavedGames {

bool Entry::IsAutoSave() const {
    return name == AUTOSAVE_DEFAULT_NAME;
}

NameFault FaultOfName(std::string_view name) {
    // Both kinds of slash are refused on every platform, and so is a zero byte, which would end
    // the name early in a C string.
    const auto leavesTheName = [](char letter) { return letter == '/' || letter == '\\' || letter == '\0'; };
    if (name.empty()) {
        return NameFault::Empty;
    }
    if (name == "." || name == ".." || std::ranges::any_of(name, leavesTheName)) {
        return NameFault::NotPlain;
    }
    // The limit is in bytes and includes the extension. With an extension of four bytes, a name of
    // 251 bytes passes and one of 252 is too long.
    return name.size() + SAVE_GAME_EXTENSION.size() > FILE_NAME_BYTES_MAX ? NameFault::TooLong : NameFault::None;
}

Path PathOf(std::string_view name) {
    // Appends the extension with +=, because / would make it a path element of its own. The name
    // is not checked here; FaultOfName does that.
    return (DataManager::SaveFolder() / name) += SAVE_GAME_EXTENSION;
}

std::string NameOf(const Path& file) {
    return file.stem().string();
}

std::vector<Entry> List() {
    std::vector<Entry> entries;
    for (const Path& file : Files::List(DataManager::SaveFolder(), SAVE_GAME_EXTENSION)) {
        if (auto head = DataManager::CheckSaveGameVersionAndGetShortInfo(file)) {
            // The name on disk replaces the one in the summary, so a renamed file is listed under
            // its present name.
            head->summary.savedGameFileName = NameOf(file);
            entries.push_back({file, NameOf(file), std::move(head->summary)});
        } else if (DataManager::CheckSaveGameVersion(file)) {
            entries.push_back({file, NameOf(file), std::nullopt});
        }
    }
    // Sorted in descending order: true comes before false, which puts the automatic save first
    // even without a summary, and an empty optional is less than any date, which puts damaged
    // saves last. Equal keys stay in the order of the folder listing.
    std::ranges::stable_sort(entries, std::greater(), [](const Entry& entry) {
        return std::tuple(entry.IsAutoSave(), entry.summary ? std::optional(entry.summary->date) : std::nullopt);
    });
    return entries;
}

}  // namespace SavedGames
