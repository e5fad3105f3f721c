// How the player's own database reaches its file: its text is made on the frames a few clubs at a time, straight from
// the clubs, and a thread writes it, so that a database of hundreds of megabytes neither holds the window still nor
// is ever held twice, as clubs or as text.

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

#include "model/database/LoadAndSavingTeams.h"
#include "model/database/TeamFile.h"
#include "platform/Application.h"
#include "platform/FrameClock.h"
#include "platform/Log.h"
#include "platform/nrbf/TextGraph.h"
#include "services/Dialogs.h"
#include "services/LanguageController.h"

/// Pieces of the text on their way from the frames to the thread that writes them. The frames never wait for it: it
/// says when it holds enough, and the frames then go on in the next one.
class LoadAndSavingTeams::TextPipe {
public:
    /// The text will not be whole: the thread leaves the file as it was.
    struct Abandoned : std::runtime_error {
        Abandoned() : runtime_error("The text was abandoned") {}
    };

    static constexpr std::size_t MOST_PIECES = 8;

    /// A piece for a thread that has ended is dropped.
    void Push(std::string_view piece) {
        const std::scoped_lock holding(lock);
        if (!isClosed) {
            pieces.emplace_back(piece);
            changed.notify_all();
        }
    }

    bool IsFull() const {
        const std::scoped_lock holding(lock);
        return pieces.size() >= MOST_PIECES;
    }

    /// Whether the thread has stopped taking pieces, as it does after a failure.
    bool IsClosed() const {
        const std::scoped_lock holding(lock);
        return isClosed;
    }

    /// No piece follows; only the first call counts.
    void End(bool isWhole) {
        const std::scoped_lock holding(lock);
        if (!end) {
            end = isWhole;
            changed.notify_all();
        }
    }

    /// For the thread: the next piece, or nothing after the last one. Throws Abandoned for a text that will not be
    /// whole.
    std::optional<std::string> Pop() {
        std::unique_lock holding(lock);
        changed.wait(holding, [this] { return !pieces.empty() || end; });
        if (!pieces.empty()) {
            std::string piece = std::move(pieces.front());
            pieces.pop_front();
            changed.notify_all();
            return piece;
        }
        if (!*end) {
            throw Abandoned();
        }
        return std::nullopt;
    }

    /// For the thread, as it ends.
    void Close() {
        const std::scoped_lock holding(lock);
        isClosed = true;
        pieces.clear();
        changed.notify_all();
    }

private:
    mutable std::mutex lock;
    std::condition_variable changed;
    std::deque<std::string> pieces;
    std::optional<bool> end;  ///< Whether the text is whole, once it has ended.
    bool isClosed = false;
};

namespace {

/// A save of a larger text covers the screen while it runs; a smaller one ends within a frame or two.
constexpr std::size_t COVERED_SAVE_BYTES = std::size_t{16} << 20;

/// True once the frame's share of work is spent.
std::function<bool()> FrameShareUsedUp() {
    return [share = FrameShare()] { return share.IsUsedUp(); };
}

}  // namespace

void LoadAndSavingTeams::CountClubsInHeader() {
    teams.teamsCount = static_cast<int>(teams.AllTeams.size());
}

void LoadAndSavingTeams::StartSave() {
    saveIsQueued = false;
    if (MayWrite()) {
        writing = routines.Start(WriteText());
    }
}

bool LoadAndSavingTeams::MayWrite() {
    if (fileIsUnreadable && !SetUnreadableFileAside()) {
        TakeSaved({.failure = SaveFailure::UnreadableInTheWay,
                   .error = fmt::format("The unreadable {} cannot be moved aside", databasePath.string())});
        return false;
    }
    return true;
}

/// The text is made twice, once to learn its length, which comes before it, and whether it changed, and once for the
/// thread. Every change to the clubs ends in a save, so one that comes meanwhile starts again with the newest clubs;
/// a text that came out otherwise the second time is not written either.
/// Neither it nor the thread's end waits for the window to come back from the background.
Routine LoadAndSavingTeams::WriteText() {
    const std::shared_ptr<void> goingOn = Application::instance->KeepFramesRunning();
    for (;;) {
        saveIsQueued = false;
        CountClubsInHeader();
        TeamFile::Fingerprint fingerprint;
        std::size_t length = 0;
        const auto measure = [&](std::string_view piece) {
            fingerprint.Add(piece);
            length += piece.size();
        };
        // A change between two frames asks for another save, and the text is not made on from a changed list.
        TeamFile::GradualWriter measuring(teams);
        while (!saveIsQueued && !measuring.WriteSome(measure, FrameShareUsedUp())) {
            co_await NextFrame();
        }
        if (std::exchange(saveIsQueued, false)) {
            continue;
        }
        if (storedFingerprint == fingerprint.Value() && Files::Exists(databasePath)) {
            co_return;
        }

        const bool mayCover = hasStarted && Dialogs::instance && TeamFile::ExpectedBytes(teams) > COVERED_SAVE_BYTES;
        auto isWriting = std::make_shared<std::atomic<bool>>(false);
        pipe = std::make_shared<TextPipe>();
        saving = std::async(std::launch::async, [pipe = pipe, isWriting, length, value = fingerprint.Value(),
                                                 file = databasePath, temporary = databaseTempPath] {
            return SaveTeamsText(*pipe, length, value, file, temporary, isWriting.get());
        });
        TeamFile::Fingerprint again;
        std::size_t lengthAgain = 0;
        TeamFile::GradualWriter writer(teams);
        const auto send = [&](std::string_view piece) {
            again.Add(piece);
            lengthAgain += piece.size();
            pipe->Push(piece);
        };
        bool isWhole = false;
        while (!saveIsQueued && !pipe->IsClosed() &&
               !(isWhole = writer.WriteSome(
                     send, [&, isUsedUp = FrameShareUsedUp()] { return pipe->IsFull() || isUsedUp(); }))) {
            co_await NextFrame();
        }
        const bool isSame = isWhole && !saveIsQueued && again.Value() == fingerprint.Value() && lengthAgain == length;
        pipe->End(isSame);
        if (isSame || pipe->IsClosed()) {
            pipe.reset();
            routines.Start(AwaitSave(mayCover, std::move(isWriting)));
            co_return;
        }
        // A change came meanwhile: the thread leaves the file, and the text is made again.
        pipe.reset();
        while (saving.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            co_await NextFrame();
        }
        saving.get();
        saveIsQueued = false;
    }
}

/// A database that has not changed is not written, and covers nothing.
Routine LoadAndSavingTeams::AwaitSave(bool mayCover, std::shared_ptr<const std::atomic<bool>> isWriting) {
    const std::shared_ptr<void> goingOn = Application::instance->KeepFramesRunning();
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
        if (saveIsQueued && savesHeld == 0) {
            StartSave();
        }
    }
}

void LoadAndSavingTeams::StopWriting() {
    writing.Stop();
    if (pipe) {
        pipe->End(false);
        pipe.reset();
    }
    if (saving.valid()) {  // A thread that a stopped text was going to: it writes nothing.
        saving.get();
    }
}

void LoadAndSavingTeams::FinishSaving() {
    if (writing.IsRunning() || pipe) {  // The frames may have ended before the routine did.
        StopWriting();
        saveIsQueued = true;
    }
    if (saving.valid()) {
        TakeSaved(saving.get());
    }
    if (std::exchange(saveIsQueued, false) && MayWrite()) {
        CountClubsInHeader();
        TakeSaved(SaveTeamsFile(teams, databasePath, databaseTempPath, storedFingerprint));
    }
}

void LoadAndSavingTeams::TakeSaved(const Saved& saved) {
    storedFingerprint = saved.fingerprint;
    lastFailure = saved.failure;
    if (isEnding) {  // The end tries again after a failure, and only its last try counts.
        LeaveWordOfFailure(saved);
    }
    if (saved.failure == SaveFailure::None) {
        return;
    }
    Log::Error("SaveTeams failed: {}", saved.error);
    if (!isEnding) {
        ShowError(Translate("ERROR_DATABASE_WRITE_ERROR", FailureText(saved.failure, saved.error)));
    }
}

LoadAndSavingTeams::Saved LoadAndSavingTeams::Failed(const std::exception& error) {
    const auto* writeError = dynamic_cast<const Files::WriteError*>(&error);
    SaveFailure failure =
        dynamic_cast<const TeamFile::Damaged*>(&error) ? SaveFailure::PassesLimits : SaveFailure::Other;
    switch (writeError ? writeError->code : 0) {
        case ENOSPC:
        case EDQUOT:
            failure = SaveFailure::NoSpace;
            break;
        case ENOTDIR:
        case EEXIST:
        case EISDIR:
            failure = SaveFailure::InTheWay;
            break;
        case EACCES:
        case EPERM:
        case EROFS:
            failure = SaveFailure::Denied;
            break;
        default:
            break;
    }
    return {.failure = failure, .error = error.what()};
}

std::string LoadAndSavingTeams::FailureText(SaveFailure failure, const std::string& error) const {
    switch (failure) {
        case SaveFailure::NoSpace:
            return Translate("DATABASE_SAVE_NO_SPACE");
        case SaveFailure::InTheWay:
            return Translate("DATABASE_SAVE_IN_THE_WAY", databaseDirectory.string());
        case SaveFailure::Denied:
            return Translate("DATABASE_SAVE_DENIED", databaseDirectory.string());
        case SaveFailure::PassesLimits:
            return Translate("DATABASE_SAVE_PASSES_LIMITS", error);
        case SaveFailure::UnreadableInTheWay:
            return Translate("DATABASE_SAVE_UNREADABLE_IN_THE_WAY", databasePath.string());
        case SaveFailure::None:
        case SaveFailure::Other:
            break;
    }
    return Translate("DATABASE_SAVE_OTHER", error);
}

LoadAndSavingTeams::Saved LoadAndSavingTeams::SaveTeamsText(TextPipe& pipe, std::size_t length,
                                                            std::uint64_t fingerprint, const Path& file,
                                                            const Path& temporary, std::atomic<bool>* isWriting) {
    struct Closing {
        ~Closing() { pipe.Close(); }
        TextPipe& pipe;
    } closing{pipe};
    try {
        const Nrbf::TextFrame frame = Nrbf::FrameOfText(length);
        const auto write = [&](const Files::Sink& sink) {
            sink(frame.before);
            while (const std::optional<std::string> piece = pipe.Pop()) {
                isWriting->store(true);
                sink(*piece);
            }
            sink(frame.after);
        };
        // What would not load again must not replace what does.
        const auto check = [&](const Path& written) {
            TeamFile::CheckFile(written, TeamFile::STORED_LIMITS, {frame.before.size(), length});
        };
        Files::WriteSafely(file, write, temporary, check);
        return {.fingerprint = fingerprint};
    } catch (const TextPipe::Abandoned&) {
        return {};
    } catch (const std::exception& error) {
        // After a failure the file may hold either text.
        return Failed(error);
    }
}

LoadAndSavingTeams::Saved LoadAndSavingTeams::SaveTeamsFile(const DbTeams& teams, const Path& file,
                                                            const Path& temporary,
                                                            std::optional<std::uint64_t> stored) {
    try {
        TeamFile::Fingerprint fingerprint;
        std::size_t length = 0;
        TeamFile::Write(teams, [&](std::string_view piece) {
            fingerprint.Add(piece);
            length += piece.size();
        });
        if (stored == fingerprint.Value() && Files::Exists(file)) {
            return {.fingerprint = stored};
        }
        const Nrbf::TextFrame frame = Nrbf::FrameOfText(length);
        const auto write = [&](const Files::Sink& sink) {
            sink(frame.before);
            TeamFile::Write(teams, sink);
            sink(frame.after);
        };
        const auto check = [&](const Path& written) {
            TeamFile::CheckFile(written, TeamFile::STORED_LIMITS, {frame.before.size(), length});
        };
        Files::WriteSafely(file, write, temporary, check);
        return {.fingerprint = fingerprint.Value()};
    } catch (const std::exception& error) {
        return Failed(error);
    }
}
