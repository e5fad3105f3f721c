#include "editor/files/IntentReceiver.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <map>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <system_error>
#include <thread>
#include <tuple>

#include "editor/files/SharedFilePopUp.h"
#include "editor/files/TeamFiles.h"
#include "model/database/LoadAndSavingTeams.h"
#include "model/database/TeamFile.h"
#include "model/database/TeamsImporter.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "services/LanguageController.h"
#include "services/util/SystemReasons.h"
#include "ui/ScreenController.h"
#include "ui/ViewStack.h"

namespace {

constexpr const char* TEMPORARY_FILE_NAME = "teamsImported.data";
constexpr const char* COPIES_FOLDER = "received";
/// A copy's bytes, and beside it the path of what it copies.
constexpr const char* COPY_EXTENSION = ".data";
constexpr const char* NAME_EXTENSION = ".name";
/// The copy looks whether it should stop after each piece of this size; copies run side by side.
constexpr std::size_t COPY_STEP_BYTES = std::size_t{1} << 20;
constexpr std::size_t LONGEST_PATH_BYTES = 4096;
/// The longest that the offer waits for the files that arrived together to be opened, so that it can tell of them
/// together; a file is never given up on for being slow.
constexpr double GATHER_SECONDS = 1;
constexpr double GATHER_LOOK_SECONDS = 0.05;

/// Why a file is not offered, in the order that the player reads them: the text for one file, and for several.
struct Reason {
    const char* one;
    const char* many;
};
constexpr Reason REASONS[] = {
    {"EDITOR_FILE_UNREADABLE", "EDITOR_FILES_UNREADABLE"},       {"EDITOR_FILE_OVER_SIZE", "EDITOR_FILES_OVER_SIZE"},
    {"EDITOR_FILE_PATH_TOO_LONG", "EDITOR_FILES_PATH_TOO_LONG"}, {"EDITOR_FILE_NO_SPACE", "EDITOR_FILES_NO_SPACE"},
    {"EDITOR_FILE_COPY_CUT", "EDITOR_FILES_COPY_CUT"},           {"EDITOR_FILE_NOT_COPIED", "EDITOR_FILES_NOT_COPIED"},
};

/// A refusal of the file, with the text key that tells the player.
struct Refusal : std::runtime_error {
    Refusal(const std::string& message, const char* textKey) : runtime_error(message), textKey(textKey) {}
    const char* textKey;
};

const char* TextKeyOf(const Files::WriteError& failure) {
    return failure.code == ENOSPC || failure.code == EDQUOT ? "EDITOR_FILE_NO_SPACE" : "EDITOR_FILE_NOT_COPIED";
}

/// The bytes that the copies under way have still to write: each is checked against the room the others leave.
std::atomic<std::uintmax_t> bytesPromised = 0;

/// A copy's claim on the room of the cache's disk, given back as the copy ends.
class RoomClaim {
public:
    explicit RoomClaim(std::uintmax_t bytes) : bytes(bytes) { bytesPromised += bytes; }
    ~RoomClaim() { bytesPromised -= bytes; }
    /// So many of the bytes are written: they take their room already.
    void Written(std::uintmax_t written) {
        written = std::min(written, bytes);
        bytes -= written;
        bytesPromised -= written;
    }
    RoomClaim(const RoomClaim&) = delete;
    RoomClaim& operator=(const RoomClaim&) = delete;

private:
    std::uintmax_t bytes;
};

Path CopyIn(const Path& folder, std::uint64_t number, const char* extension) {
    return folder / (std::to_string(number) + extension);
}

RoutineOf<bool> CallPopUp(Path received) {
    const auto answer = std::make_shared<std::optional<bool>>();
    Screens().ShowDialogPopUp(
        "EDITOR_FILE_RECEIVED_TITLE", Translate("EDITOR_FILE_RECEIVED_TEXT", received.filename().string()),
        [answer] { *answer = true; }, [answer] { *answer = false; });
    co_await Until([answer] { return answer->has_value(); });
    co_return **answer;
}

Routine LoadFile(Path copy) {
    co_await Until(
        [] { return !TeamsImporter::instance->IsUnderWay() && !ViewStack::instance->Find<SharedFilePopUp>(); });
    const RoutineHandle reading = LoadAndSavingTeams::instance->LoadSharedFile(copy);
    co_await Until([reading] { return !reading.IsRunning(); });
    if (!Files::Delete(copy)) {
        Log::Warning("LoadFile: failed to delete temp file '{0}'", copy.string());
    }
}

}  // namespace

/// One copy on a thread of its own, which nobody waits for: a read that a dead mount holds may never return, and it
/// ends with the process. What it leaves is cleared, and the player told of it, at the next start.
struct IntentReceiver::Copy {
    std::stop_source stop;
    /// The file was opened and checked, or failed before: the offer waits a moment for this, to tell of all that
    /// arrived together at once.
    std::atomic<bool> checked = false;
    std::atomic<bool> done = false;
    std::string failure;            ///< Valid once done; empty when the copy was made.
    const char* textKey = nullptr;  ///< What the player hears of a failure.
    int code = 0;                   ///< The system's error number behind a failure; 0 when it gave none.
    bool isRegular = true;          ///< False when what was opened is a folder, a pipe, a device or a socket.

    /// Only a regular file is copied, as it was opened, and only while it is no larger than a team file may be, nor
    /// than the room on the cache's disk. The name goes beside it first, so that a copy cut short can be named.
    void Make(const Path& received, const Path& folder, std::uint64_t number) {
        try {
            if (received.native().size() > LONGEST_PATH_BYTES) {
                throw Refusal("the path is longer than any file's", "EDITOR_FILE_PATH_TOO_LONG");
            }
            Files::ReadableFile in(received);
            if (in.Size() > TeamFile::MAX_BYTES) {
                throw Refusal(received.string() + " holds " + std::to_string(in.Size()) + " bytes",
                              "EDITOR_FILE_OVER_SIZE");
            }
            RoomClaim claim(in.Size());
            if (const std::optional<std::uintmax_t> room = Files::FreeSpace(folder);
                room && bytesPromised.load() > *room) {
                throw Refusal(folder.string() + " has room for " + std::to_string(*room) + " bytes, and the copies " +
                                  "under way need " + std::to_string(bytesPromised.load()),
                              "EDITOR_FILE_NO_SPACE");
            }
            if (stop.stop_requested()) {
                throw std::runtime_error("stopped");  // The game ended while the file was opened.
            }
            Files::WriteSafely(CopyIn(folder, number, NAME_EXTENSION), received.native());
            checked = true;
            Files::WriteSafely(CopyIn(folder, number, COPY_EXTENSION), [&](const Files::Sink& sink) {
                std::string piece(COPY_STEP_BYTES, '\0');
                for (std::size_t copied = 0;;) {
                    if (stop.stop_requested()) {
                        throw std::runtime_error("stopped");
                    }
                    const std::size_t got =
                        in.Read(piece.data(), std::min(COPY_STEP_BYTES, TeamFile::MAX_BYTES + 1 - copied));
                    if (got == 0) {
                        return;
                    }
                    copied += got;
                    if (copied > TeamFile::MAX_BYTES) {
                        throw Refusal(received.string() + " grew beyond a team file's bytes while it was copied",
                                      "EDITOR_FILE_OVER_SIZE");
                    }
                    sink(std::string_view(piece).substr(0, got));
                    claim.Written(got);
                }
            });
        } catch (const Refusal& refusal) {
            std::tie(failure, textKey) = std::pair(refusal.what(), refusal.textKey);
        } catch (const Files::ReadError& error) {
            std::tie(failure, textKey, code, isRegular) =
                std::tuple(error.what(), "EDITOR_FILE_UNREADABLE", error.code, error.isRegular);
        } catch (const Files::WriteError& error) {
            std::tie(failure, textKey, code) = std::tuple(error.what(), TextKeyOf(error), error.code);
        } catch (const std::exception& error) {
            std::tie(failure, textKey) = std::pair(error.what(), "EDITOR_FILE_UNREADABLE");
        }
        if (!failure.empty()) {
            Files::Delete(CopyIn(folder, number, NAME_EXTENSION));
        }
        checked = true;
        done = true;
        WakeWaitingRoutines();
    }
};

IntentReceiver::IntentReceiver() : folder(Application::instance->folders.cache / COPIES_FOLDER) {
    const Path cache = Application::instance->folders.cache;
    for (const Path& left : {cache / TEMPORARY_FILE_NAME, Path(cache / TEMPORARY_FILE_NAME) += ".temp"}) {
        if (!Files::Delete(left)) {
            Log::Warning("The copy of a received file that a stopped game left cannot be deleted: {0}", left.string());
        }
    }
    ClearStoppedTeamFiles();
    TakeFormerCopies();
}

IntentReceiver::~IntentReceiver() {
    for (const Waiting& file : waiting) {
        file.copy->stop.request_stop();
    }
}

/// A copy that a former run finished waits again; one that it cut short is named to the player, and what else is in the
/// folder, as the temporary files of those, goes.
void IntentReceiver::TakeFormerCopies() {
    std::map<std::uint64_t, Path> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const Path& path = entry.path();
        const std::string stem = path.stem().string();
        std::uint64_t number = 0;
        const auto [end, problem] = std::from_chars(stem.data(), stem.data() + stem.size(), number);
        if (path.extension() == NAME_EXTENSION && problem == std::errc() && end == stem.data() + stem.size()) {
            names.emplace(number, path);
        } else if (path.extension() != COPY_EXTENSION && !Files::Delete(path)) {
            Log::Warning("A received file's copy that a stopped game left cannot be deleted: {0}", path.string());
        }
    }
    for (const auto& [number, name] : names) {
        nextNumber = number + 1;
        const Path file = Files::Read(name, LONGEST_PATH_BYTES).value_or("");
        const Path copy = CopyIn(folder, number, COPY_EXTENSION);
        if (!Files::Exists(copy)) {
            Files::Delete(name);
            Refuse(file, "EDITOR_FILE_COPY_CUT");
        } else if (waiting.size() < MOST_WAITING) {
            const auto made = std::make_shared<Copy>();
            made->checked = made->done = true;
            waiting.push_back({file, number, made});
        }
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const Path& path = entry.path();
        const auto stem = path.stem().string();
        if (path.extension() == COPY_EXTENSION &&
            std::ranges::none_of(waiting, [&](const Waiting& file) { return std::to_string(file.number) == stem; }) &&
            !Files::Delete(path)) {
            Log::Warning("A received file's copy that a stopped game left cannot be deleted: {0}", path.string());
        }
    }
}

void IntentReceiver::Refuse(Path file, const char* textKey, std::string reason, bool isStream) {
    if (unreadable.size() < MOST_WAITING) {
        unreadable.push_back({std::move(file), textKey, std::move(reason), isStream});
    } else {
        ++leftOut;
    }
}

void IntentReceiver::Take(std::vector<Path>& files, std::size_t left) {
    for (Path& file : files) {
        if (waiting.size() >= MOST_WAITING) {
            ++left;
            continue;
        }
        const auto copy = std::make_shared<Copy>();
        const std::uint64_t number = nextNumber++;
        try {
            std::thread([copy, file, into = folder, number] { copy->Make(file, into, number); }).detach();
        } catch (const std::system_error& failure) {
            Log::Warning("CheckFileOpenIntent failed: {0}", failure.what());
            Refuse(std::move(file), "EDITOR_FILE_UNREADABLE");
            continue;
        }
        waiting.push_back({std::move(file), number, copy});
    }
    leftOut += left;
}

void IntentReceiver::Receive(std::vector<Path> files, std::size_t left, const std::vector<Path>& streams) {
    TakeStreams(streams);
    Take(files, left);
}

void IntentReceiver::TakeStreams(const std::vector<Path>& streams) {
    for (const Path& stream : streams) {
        Refuse(stream, "EDITOR_FILE_UNREADABLE", Translate("REASON_STREAM"), true);
    }
}

void IntentReceiver::ReceiveHandedOver(std::vector<Path> files, std::size_t left, const std::vector<Path>& streams,
                                       std::vector<Path> tooLong) {
    TakeStreams(streams);
    for (Path& name : tooLong) {
        Refuse(std::move(name), "EDITOR_FILE_PATH_TOO_LONG");
    }
    // A relative path is one that the later start could not make absolute, as when its working folder was gone; it
    // would name another file here.
    const auto relative = std::ranges::stable_partition(files, [](const Path& file) { return file.is_absolute(); });
    for (const Path& file : relative) {
        Refuse(file, "EDITOR_FILE_UNREADABLE", Translate("REASON_RELATIVE"));
    }
    files.erase(relative.begin(), relative.end());
    Take(files, left);
    if (hasChecked) {
        CheckFileOpen();
    }
}

bool IntentReceiver::CheckFileOpen() {
    hasChecked = true;
    if (!offering.IsRunning()) {
        offering = SceneManager::instance->routines.Start(OfferWaitingFiles());
    }
    return offering.IsRunning();
}

Routine IntentReceiver::OfferWaitingFiles() {
    const Path offered = Application::instance->folders.cache / TEMPORARY_FILE_NAME;
    // A file leaves the queue only once it is answered, so that one whose question a change of scene closed is
    // offered again at the next check. A copy still under way is passed over, and offered once it is made.
    while (!waiting.empty()) {
        // What arrived together is told together, once every file has been opened and checked; one whose open does
        // not return soon, as on a mount that does not answer, is passed over like a copy under way.
        const auto unchecked = [](const Waiting& file) { return !file.passed && !file.copy->checked; };
        for (double waited = 0; std::ranges::any_of(waiting, unchecked) && waited < GATHER_SECONDS;
             waited += GATHER_LOOK_SECONDS) {
            co_await Seconds(GATHER_LOOK_SECONDS);
        }
        for (Waiting& file : waiting) {
            file.passed = true;
        }
        co_await Until([this] {
            return std::ranges::any_of(waiting, [](const Waiting& file) { return file.copy->done.load(); });
        });
        std::erase_if(waiting, [this](const Waiting& file) {
            if (!file.copy->done || file.copy->failure.empty()) {
                return false;
            }
            Log::Warning("CheckFileOpenIntent failed: {0}", file.copy->failure);
            std::string reason;
            if (!file.copy->isRegular) {
                reason = Translate("REASON_NOT_REGULAR");
            } else if (file.copy->code != 0 && file.copy->textKey != std::string_view("EDITOR_FILE_NO_SPACE")) {
                reason = Util::SystemReason(file.copy->code, file.copy->failure);
            }
            Refuse(file.file, file.copy->textKey, std::move(reason));
            return true;
        });
        const auto ready = std::ranges::find_if(waiting, [](const Waiting& file) { return file.copy->done.load(); });
        TellWhatWasLost();
        if (ready == waiting.end()) {
            continue;
        }
        const Waiting file = *ready;
        const bool accepted = co_await CallPopUp(file.file);
        std::erase_if(waiting, [&](const Waiting& other) { return other.number == file.number; });
        if (!Files::Rename(CopyIn(folder, file.number, COPY_EXTENSION), offered)) {
            Log::Warning("The copy of {0} cannot be moved to {1}", file.file.string(), offered.string());
        }
        Files::Delete(CopyIn(folder, file.number, NAME_EXTENSION));
        if (accepted) {
            co_await LoadFile(offered);
        }
    }
    TellWhatWasLost();
}

void IntentReceiver::TellWhatWasLost() {
    // One toast hides another, so all is said in one: a sentence for each reason, which names the file when it is the
    // only one.
    std::string said;
    const auto say = [&said](const std::string& sentence) { said += (said.empty() ? "" : "\n") + sentence; };
    for (const Reason& reason : REASONS) {
        const auto of = [&reason](const Unread& file) { return std::string_view(file.textKey) == reason.one; };
        const auto first = std::ranges::find_if(unreadable, of);
        // A text key with a reason has a twin whose name ends in "_BECAUSE" and that says it.
        if (const auto count = std::ranges::count_if(unreadable, of); count == 1 && !first->reason.empty()) {
            say(Translate(std::string(reason.one) + "_BECAUSE", first->Shown(), first->reason));
        } else if (count == 1) {
            say(Translate(reason.one, first->Shown()));
        } else if (count > 1) {
            say(Translate(reason.many, std::to_string(count), first->Shown()));
        }
    }
    if (leftOut > 0) {
        say(Translate("EDITOR_FILES_LEFT_OUT", std::to_string(leftOut), std::to_string(MOST_WAITING)));
    }
    if (!said.empty()) {
        Screens().ShowToastMessageAtTop(said);
    }
    unreadable.clear();
    leftOut = 0;
}
