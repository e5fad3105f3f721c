#include "editor/files/IntentReceiver.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <stdexcept>
#include <string>

#include <QCoreApplication>

#include "editor/files/SharedFilePopUp.h"
#include "model/database/LoadAndSavingTeams.h"
#include "model/database/TeamFile.h"
#include "model/database/TeamsImporter.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "services/LanguageController.h"
#include "ui/ScreenController.h"
#include "ui/ViewStack.h"

namespace {

constexpr const char* TEMPORARY_FILE_NAME = "teamsImported.data";
/// The copy looks whether it should stop after each piece of this size.
constexpr std::size_t COPY_STEP_BYTES = std::size_t{4} << 20;

/// The sender may delete its file at any time, so the game works on a copy. A file longer than a team file may be is
/// copied only so far that the import can say so. Runs on a worker thread: it touches nothing but the two files, and
/// gives the reason of a failure back.
std::optional<std::string> CopyFile(const Path& received, const Path& copy, const std::stop_token& stop) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(received, error)) {
        return "cannot read " + received.string();
    }
    std::ifstream in(received, std::ios::binary);
    if (!in.is_open()) {
        return "cannot read " + received.string();
    }
    // A piece at a time, so that a large file is never held whole.
    const auto copyPieces = [&](const Files::Sink& sink) {
        std::string piece(COPY_STEP_BYTES, '\0');
        for (std::size_t copied = 0; in && copied <= TeamFile::MAX_BYTES;) {
            if (stop.stop_requested()) {
                throw std::runtime_error("stopped");
            }
            const std::size_t most = std::min(COPY_STEP_BYTES, TeamFile::MAX_BYTES + 1 - copied);
            in.read(piece.data(), static_cast<std::streamsize>(most));
            const auto got = static_cast<std::size_t>(in.gcount());
            sink(std::string_view(piece).substr(0, got));
            copied += got;
        }
        if (in.bad()) {
            throw std::runtime_error("cannot read " + received.string());
        }
    };
    try {
        Files::WriteSafely(copy, copyPieces);
        return std::nullopt;
    } catch (const std::exception& failure) {
        return failure.what();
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

struct IntentReceiver::Copy {
    std::atomic<bool> done = false;
    std::optional<std::string> failure;  ///< Valid once done.
};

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

void IntentReceiver::Receive(std::vector<Path> files, std::size_t left) {
    Take(files, left);
}

void IntentReceiver::ReceiveHandedOver(std::vector<Path> files, std::size_t left) {
    // A relative path is one that the later start could not make absolute, as when its working folder was gone; it
    // would name another file here.
    const auto relative = std::ranges::stable_partition(files, [](const Path& file) { return file.is_absolute(); });
    for (const Path& file : relative) {
        if (unreadable.size() < MOST_WAITING) {
            unreadable.push_back(file);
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

RoutineOf<bool> IntentReceiver::CopyToCache(Path received, Path copy) {
    const auto state = std::make_shared<Copy>();
    // A copy that a change of scene left behind is stopped and waited for first.
    copying = std::jthread([state, received, copy](const std::stop_token& stop) {
        state->failure = CopyFile(received, copy, stop);
        state->done = true;
        // A waiting routine looks again after an event; without one an idle window would sleep on.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [] {}, Qt::QueuedConnection);
    });
    co_await Until([state] { return state->done.load(); });
    if (state->failure) {
        Log::Warning("CheckFileOpenIntent failed: {0}", *state->failure);
    }
    co_return !state->failure;
}

Routine IntentReceiver::OfferWaitingFiles() {
    const Path copy = Application::instance->folders.cache / TEMPORARY_FILE_NAME;
    // A file leaves the queue only once it is answered, so that one whose question a change of scene closed is
    // offered again at the next check.
    while (!waiting.empty()) {
        const Path received = waiting.front();
        if (!co_await CopyToCache(received, copy)) {
            unreadable.push_back(received);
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
    if (unreadable.size() == 1 && leftOut == 0) {
        Screens().ShowToastMessage("EDITOR_FILE_UNREADABLE", {unreadable.front().filename().string()});
    } else if (!unreadable.empty() && leftOut == 0) {
        Screens().ShowToastMessage("EDITOR_FILES_UNREADABLE",
                                   {std::to_string(unreadable.size()), unreadable.front().filename().string()});
    } else if (unreadable.empty() && leftOut > 0) {
        Screens().ShowToastMessage("EDITOR_FILES_LEFT_OUT", {std::to_string(leftOut), most});
    } else if (!unreadable.empty()) {
        Screens().ShowToastMessage("EDITOR_FILES_LOST",
                                   {std::to_string(unreadable.size()), std::to_string(leftOut), most});
    }
    unreadable.clear();
    leftOut = 0;
}
