#include "editor/files/IntentReceiver.h"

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

/// The sender may delete its file at any time, so the game works on a copy.
bool CheckFileOpenIntent(const Path& received, const Path& copy) {
    try {
        const std::optional<std::string> bytes = Files::Read(received, TeamFile::MAX_BYTES + 1);
        if (!bytes) {
            throw std::runtime_error("Cannot read " + received.string());
        }
        Files::WriteSafely(copy, *bytes);
        return true;
    } catch (const std::runtime_error& failure) {
        Log::Warning("CheckFileOpenIntent failed: {0}", failure.what());
        Screens().ShowToastMessage("EDITOR_FILE_UNREADABLE", {received.filename().string()});
        return false;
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

void IntentReceiver::ReceiveHandedOver(std::vector<Path> files) {
    waiting.insert(waiting.end(), files.begin(), files.end());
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
    const Path copy = Application::instance->folders.cache / TEMPORARY_FILE_NAME;
    // A file leaves the queue only once it is answered, so that one whose question a change of scene closed is
    // offered again at the next check.
    while (!waiting.empty()) {
        const Path received = waiting.front();
        const bool accepted = CheckFileOpenIntent(received, copy) && co_await CallPopUp(received);
        waiting.pop_front();
        if (accepted) {
            co_await LoadFile(copy);
        }
    }
}
