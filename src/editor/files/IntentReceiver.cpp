#include "editor/files/IntentReceiver.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <thread>
#include <tuple>

#include <QCoreApplication>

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
/// The copy looks whether it should stop after each piece of this size.
constexpr std::size_t COPY_STEP_BYTES = std::size_t{4} << 20;

/// The file is larger than any team file may be.
struct OverSize : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Why a copy failed: for the log, the text key that tells the player, and the system's error behind it.
struct CopyFailure {
    std::string log;  ///< Empty when the copy was made.
    const char* textKey = nullptr;
    int code = 0;           ///< The system's error number; 0 when it gave none.
    bool isRegular = true;  ///< False for a folder, a pipe, a device or a socket.
};

/// The sender may delete its file at any time, so the game works on a copy. Only a regular file is copied, as it was
/// opened, and only while it is no larger than a team file may be. Runs on a thread of its own: it touches nothing but
/// the two files and what it returns.
CopyFailure CopyFile(const Path& received, const Path& copy, const std::stop_token& stop) {
    try {
        Files::ReadableFile in(received);
        if (in.Size() > TeamFile::MAX_BYTES) {
            throw OverSize(received.string() + " holds " + std::to_string(in.Size()) + " bytes");
        }
        // A piece at a time, so that a large file is never held whole; one that grows meanwhile still stops there.
        Files::WriteSafely(copy, [&](const Files::Sink& sink) {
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
                    throw OverSize(received.string() + " grew beyond a team file's bytes while it was copied");
                }
                sink(std::string_view(piece).substr(0, got));
            }
        });
        return {};
    } catch (const OverSize& refusal) {
        return {.log = refusal.what(), .textKey = "EDITOR_FILE_OVER_SIZE"};
    } catch (const Files::ReadError& failure) {
        return {.log = failure.what(),
                .textKey = "EDITOR_FILE_UNREADABLE",
                .code = failure.code,
                .isRegular = failure.isRegular};
    } catch (const Files::WriteError& failure) {
        return {.log = failure.what(), .textKey = "EDITOR_FILE_NOT_COPIED", .code = failure.code};
    } catch (const std::exception& failure) {
        return {.log = failure.what(), .textKey = "EDITOR_FILE_UNREADABLE"};
    }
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

/// One copy on its thread, which the receiver lets go of at the game's end: a read that a dead mount holds may never
/// return, and it ends with the process. Its temporary file is cleared at the next start.
struct IntentReceiver::Copy {
    std::stop_source stop;
    std::atomic<bool> done = false;
    CopyFailure failure;  ///< Valid once done.
};

IntentReceiver::IntentReceiver() {
    const Path cache = Application::instance->folders.cache;
    for (const Path& left : {cache / TEMPORARY_FILE_NAME, Path(cache / TEMPORARY_FILE_NAME) += ".temp"}) {
        if (!Files::Delete(left)) {
            Log::Warning("The copy of a received file that a stopped game left cannot be deleted: {0}", left.string());
        }
    }
    ClearStoppedTeamFiles();
}

IntentReceiver::~IntentReceiver() {
    if (copying) {
        copying->stop.request_stop();
    }
}

void IntentReceiver::Take(std::vector<Path>& files, std::size_t left) {
    for (Path& file : files) {
        if (waiting.size() < MOST_WAITING) {
            waiting.push_back(std::move(file));
        } else {
            ++left;
        }
    }
    leftOut += left;
}

void IntentReceiver::Receive(std::vector<Path> files, std::size_t left, const std::vector<Path>& streams) {
    TakeStreams(streams, left);
    Take(files, left);
}

void IntentReceiver::TakeStreams(const std::vector<Path>& streams, std::size_t& left) {
    for (const Path& stream : streams) {
        if (unreadable.size() < MOST_WAITING) {
            unreadable.push_back({stream, "EDITOR_FILE_UNREADABLE", Translate("REASON_STREAM"), true});
        } else {
            ++left;
        }
    }
}

void IntentReceiver::ReceiveHandedOver(std::vector<Path> files, std::size_t left, const std::vector<Path>& streams) {
    TakeStreams(streams, left);
    // A relative path is one that the later start could not make absolute, as when its working folder was gone; it
    // would name another file here.
    const auto relative = std::ranges::stable_partition(files, [](const Path& file) { return file.is_absolute(); });
    for (const Path& file : relative) {
        if (unreadable.size() < MOST_WAITING) {
            unreadable.push_back({file, "EDITOR_FILE_UNREADABLE", Translate("REASON_RELATIVE")});
        } else {
            ++left;
        }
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

RoutineOf<std::optional<IntentReceiver::Unread>> IntentReceiver::CopyToCache(Path received, Path copy) {
    // A copy that a change of scene left behind writes the same file: it is called off and waited for first.
    if (const std::shared_ptr<Copy> before = copying) {
        before->stop.request_stop();
        co_await Until([before] { return before->done.load(); });
    }
    const auto state = copying = std::make_shared<Copy>();
    std::thread([state, received, copy] {
        state->failure = CopyFile(received, copy, state->stop.get_token());
        state->done = true;
        // A waiting routine looks again after an event; without one an idle window would sleep on.
        if (QCoreApplication* const application = QCoreApplication::instance()) {
            QMetaObject::invokeMethod(application, [] {}, Qt::QueuedConnection);
        }
    }).detach();
    co_await Until([state] { return state->done.load(); });
    const CopyFailure& failure = state->failure;
    if (failure.log.empty()) {
        co_return std::nullopt;
    }
    Log::Warning("CheckFileOpenIntent failed: {0}", failure.log);
    std::string reason;
    if (!failure.isRegular) {
        reason = Translate("REASON_NOT_REGULAR");
    } else if (failure.code != 0) {
        reason = Util::SystemReason(failure.code, failure.log);
    }
    co_return Unread{received, failure.textKey, std::move(reason)};
}

Routine IntentReceiver::OfferWaitingFiles() {
    const Path copy = Application::instance->folders.cache / TEMPORARY_FILE_NAME;
    // A file leaves the queue only once it is answered, so that one whose question a change of scene closed is
    // offered again at the next check.
    while (!waiting.empty()) {
        const Path received = waiting.front();
        if (std::optional<Unread> failed = co_await CopyToCache(received, copy)) {
            unreadable.push_back(std::move(*failed));
            waiting.pop_front();
            continue;
        }
        TellWhatWasLost();
        const bool accepted = co_await CallPopUp(received);
        waiting.pop_front();
        if (accepted) {
            co_await LoadFile(copy);
        }
    }
    TellWhatWasLost();
}

void IntentReceiver::TellWhatWasLost() {
    // One toast hides another, so all is said in one.
    const std::string most = std::to_string(MOST_WAITING);
    // A text key with a reason has a twin whose name ends in "_BECAUSE" and that says it.
    if (unreadable.size() == 1 && leftOut == 0 && !unreadable.front().reason.empty()) {
        Screens().ShowToastMessage(std::string(unreadable.front().textKey) + "_BECAUSE",
                                   {unreadable.front().Shown(), unreadable.front().reason});
    } else if (unreadable.size() == 1 && leftOut == 0) {
        Screens().ShowToastMessage(unreadable.front().textKey, {unreadable.front().Shown()});
    } else if (!unreadable.empty() && leftOut == 0) {
        Screens().ShowToastMessage("EDITOR_FILES_UNREADABLE",
                                   {std::to_string(unreadable.size()), unreadable.front().Shown()});
    } else if (unreadable.empty() && leftOut > 0) {
        Screens().ShowToastMessage("EDITOR_FILES_LEFT_OUT", {std::to_string(leftOut), most});
    } else if (!unreadable.empty()) {
        Screens().ShowToastMessage("EDITOR_FILES_LOST",
                                   {std::to_string(unreadable.size()), std::to_string(leftOut), most});
    }
    unreadable.clear();
    leftOut = 0;
}
