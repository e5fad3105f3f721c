// How the player's own database reaches its file: beside the frames, from a copy, so that a database of hundreds of
// megabytes neither holds the window still nor is held in memory as text.

#include <atomic>
#include <chrono>
#include <memory>

#include "model/database/LoadAndSavingTeams.h"
#include "model/database/TeamFile.h"
#include "platform/Log.h"
#include "platform/nrbf/TextGraph.h"
#include "services/Dialogs.h"

namespace {

/// A save of a larger text covers the screen while it runs; a smaller one ends within a frame or two.
constexpr std::size_t COVERED_SAVE_BYTES = std::size_t{16} << 20;

/// Bytes of clubs copied in one frame: a few milliseconds of copying.
constexpr std::size_t COPY_BYTES_PER_FRAME = std::size_t{16} << 20;

std::size_t BytesOf(const DbTeam& club) {
    constexpr std::size_t PER_CLUB = 1000;
    constexpr std::size_t PER_PLAYER = 100;
    return PER_CLUB + PER_PLAYER * club.players.size() + club.savedLogoBytes.size();
}

}  // namespace

void LoadAndSavingTeams::StartSave() {
    saveIsQueued = false;
    if (fileIsUnreadable && !SetUnreadableFileAside()) {
        TakeSaved({.error = "The unreadable database cannot be moved aside"});
        return;
    }
    copying = routines.Start(CopyAndSave(false));
}

/// A large database is copied over a few frames. Every change to the clubs ends in a save, so one that comes meanwhile
/// starts the copy again with the newest clubs.
Routine LoadAndSavingTeams::CopyAndSave(bool atOnce) {
    auto copy = std::make_shared<DbTeams>();
    for (bool isWhole = false; !isWhole;) {
        std::vector<DbTeam> clubs = std::move(teams.AllTeams);
        *copy = teams;
        teams.AllTeams = std::move(clubs);
        copy->AllTeams.reserve(teams.AllTeams.size());
        std::size_t bytesThisFrame = 0;
        for (std::size_t next = 0; next < teams.AllTeams.size() && !saveIsQueued;) {
            if (bytesThisFrame > COPY_BYTES_PER_FRAME && !atOnce) {
                co_await NextFrame();
                bytesThisFrame = 0;
                continue;  // A change meanwhile has asked for a save: the loop asks again.
            }
            copy->AllTeams.push_back(teams.AllTeams[next++]);
            bytesThisFrame += BytesOf(copy->AllTeams.back());
        }
        isWhole = !std::exchange(saveIsQueued, false);
    }
    const bool mayCover = hasStarted && Dialogs::instance && TeamFile::ExpectedBytes(*copy) > COVERED_SAVE_BYTES;
    auto isWriting = std::make_shared<std::atomic<bool>>(false);
    saving =
        std::async(std::launch::async, [copy = std::shared_ptr<const DbTeams>(std::move(copy)), isWriting,
                                        file = databasePath, temporary = databaseTempPath, stored = storedFingerprint] {
            return SaveTeamsFile(*copy, file, temporary, stored, isWriting.get());
        });
    routines.Start(AwaitSave(mayCover, std::move(isWriting)));
}

/// A database that has not changed is not written, and covers nothing.
Routine LoadAndSavingTeams::AwaitSave(bool mayCover, std::shared_ptr<const std::atomic<bool>> isWriting) {
    bool isCovered = false;
    while (saving.valid() && saving.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        if (mayCover && !isCovered && isWriting->load()) {
            Dialogs::instance->ShowLoadingView("WAIT_SAVING_TEAMS");  // Back leaves it: the clubs must reach the file.
            isCovered = true;
        }
        co_await NextFrame();  // The thread's end is no event that would wake the frames: each looks for it.
    }
    if (isCovered) {
        Dialogs::instance->HideLoadingView();
    }
    if (saving.valid()) {  // Else FinishSaving took it.
        TakeSaved(saving.get());
        if (saveIsQueued) {
            StartSave();
        }
    }
}

void LoadAndSavingTeams::FinishSaving() {
    if (copying.IsRunning()) {
        copying.Stop();
        saveIsQueued = true;
    }
    if (saving.valid()) {
        TakeSaved(saving.get());
    }
    if (std::exchange(saveIsQueued, false)) {
        TakeSaved(SaveTeamsFile(teams, databasePath, databaseTempPath, storedFingerprint));
    }
}

void LoadAndSavingTeams::TakeSaved(const Saved& saved) {
    storedFingerprint = saved.fingerprint;
    if (!saved.error.empty()) {
        Log::Error("SaveTeams failed: {}", saved.error);
        ShowError("ERROR_DATABASE_WRITE_ERROR");
    }
}

LoadAndSavingTeams::Saved LoadAndSavingTeams::SaveTeamsFile(const DbTeams& teams, const Path& file,
                                                            const Path& temporary, std::optional<std::uint64_t> stored,
                                                            std::atomic<bool>* isWriting) {
    try {
        // The text is written twice, once to learn its length, which comes before it, and whether it changed.
        TeamFile::Fingerprint fingerprint;
        std::size_t length = 0;
        TeamFile::Write(teams, [&](std::string_view piece) {
            fingerprint.Add(piece);
            length += piece.size();
        });
        if (stored == fingerprint.Value() && Files::Exists(file)) {
            return {.fingerprint = stored};
        }
        if (isWriting) {
            isWriting->store(true);
        }
        const Nrbf::TextFrame frame = Nrbf::FrameOfText(length);
        const auto write = [&](const Files::Sink& sink) {
            sink(frame.before);
            TeamFile::Write(teams, sink);
            sink(frame.after);
        };
        // What would not load again must not replace what does.
        const auto check = [&](const Path& written) {
            TeamFile::CheckFile(written, TeamFile::STORED_LIMITS, {frame.before.size(), length});
        };
        Files::WriteSafely(file, write, temporary, check);
        return {.fingerprint = fingerprint.Value()};
    } catch (const std::exception& error) {
        // After a failure the file may hold either text.
        return {.error = error.what()};
    }
}
