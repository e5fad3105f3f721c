#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "model/database/DbConfederations.h"
#include "model/database/DbCountries.h"
#include "model/database/DbTeams.h"
#include "platform/Files.h"
#include "platform/Instance.h"
#include "platform/Routine.h"
#include "platform/Signal.h"

/// Which database the team editor works on. Package mode is for those who make downloadable packages.
enum class DbTeamsMode { NormalMode, PackageMode };

/// The owner of the teams databases: the built-in one, the player's own copy that careers start from and the editor
/// changes, and the clubs that are being imported. It keeps the player's copy on disk, and offers to bring it up to
/// date when a new version of the game comes with other clubs.
class LoadAndSavingTeams : public Instance<LoadAndSavingTeams> {
public:
    static constexpr std::array<std::string_view, 1> COMPATIBLE_FILE_VERSIONS = {".qk71"};
    static constexpr std::array<std::string_view, 1> COMPATIBLE_DATABASE_VERSIONS = {"QK71.2"};
    /// The code of the "..." entry under which a country lists its clubs that have no region.
    static constexpr std::string_view OTHER_REGION_CODE = "";

    /// The clubs that come with the game; empty and not `saved` when they are missing or damaged.
    static DbTeams BuiltInTeams();

    /// Loads the local database from the data folder, or makes it from the built-in one.
    explicit LoadAndSavingTeams(const Path& dataFolder, DbTeams builtInTeams = BuiltInTeams());
    ~LoadAndSavingTeams();

    /// Tells the player, once, what went wrong while the store was starting and no screen could show it, and what the
    /// game's last end could not save.
    void ShowStartUpErrors();

    /// Why the clubs did not reach their file, as the player is told.
    enum class SaveFailure {
        None,
        NoSpace,
        InTheWay,            ///< A file stands where the folder should be, or a folder where the file should be.
        Denied,              ///< The game may not write there, or the disk is read-only.
        PassesLimits,        ///< The clubs would not load again: more than the store reads back.
        UnreadableInTheWay,  ///< The damaged file cannot be moved aside, and is never written over.
        Other,
    };

    /// Writes the local database if it has changed: its text is made on the frames from the clubs and written on a
    /// thread of its own. A save asked while one is under way, or while saves are held, follows it with the clubs as
    /// they are then. On failure the player is told why and the file stays as it was; a failed save is tried again at
    /// the next change, when the window goes to the background, and at the game's end, which when it fails too leaves
    /// a word for the next start.
    void SaveTeams();
    /// Of the last save that ended.
    SaveFailure LastSaveFailure() const { return lastFailure; }
    /// While the result lives, the clubs are changing over several frames: no save starts, and one asked meanwhile
    /// follows its end. The game's end still saves whatever the clubs are.
    [[nodiscard]] std::shared_ptr<void> HoldSaves();
    /// What follows every change to the local clubs: new validity flags, new counters and a save.
    void CommitTeams();
    /// The same after a change that the editor made to the database it works on, which in package mode is not the
    /// player's own: that one's flags and counters are redone, and the player's clubs are saved as they are.
    void CommitEditedTeams();
    /// The same after the editor changed or added one club of that database, or deleted one (`changed` is then null):
    /// only that club's flags are redone, since every other's were when it last changed, and the counters.
    void CommitEditedTeam(DbTeam* changed);
    /// From a call of SaveTeams until the file holds the clubs, or the player has been told that it could not.
    bool IsSaving() const { return writing.IsRunning() || saving.valid() || saveIsQueued; }
    /// While a save makes its text from the clubs, a few a frame. A change that spreads over frames waits for the end
    /// of it, or the text would be made again and again.
    bool IsMakingText() const { return writing.IsRunning(); }
    /// Waits for the save under way, and makes the one that was asked after it here and now.
    void FinishSaving();

    /// Redoes each club's flags and the database's count of logo bytes. `isUpdated` selects the incoming clubs in
    /// place of the local ones.
    void RedoValidTeamFlags(bool isUpdated) { RedoValidTeamFlags(isUpdated ? teamsUpdate : teams); }
    void RedoValidTeamFlags(DbTeams& database);
    /// Of one club.
    static void RedoValidTeamFlag(DbTeam& team);
    void RedoNumberOfTeams(bool isUpdated) { RedoNumberOfTeams(isUpdated ? teamsUpdate : teams); }
    /// Counts the clubs of any database, such as the package one that the editor shows.
    void RedoNumberOfTeams(const DbTeams& database);
    void ResetNumberOfTeams();

    /// The database that the editor shows and changes.
    DbTeams& EditedTeams() { return dbTeamsMode == DbTeamsMode::PackageMode ? teamsPackage : teams; }

    /// Reads a team file and starts its import; a damaged or oversized one is refused with a message. The routine
    /// ends once the file has been read: it may be deleted then.
    RoutineHandle LoadSharedFile(const Path& filePath);
    /// From a call of LoadSharedFile until its file has been read.
    bool IsReadingSharedFile() const { return isReadingSharedFile; }
    /// Matches `teamsUpdate` and shows what it holds, or says that it is of another version.
    Routine CheckSolveConflicts();
    bool IsDatabaseVersionCompatible() const;
    void SetTeamsUpdateCountryCodes();

    bool HasAppUpdate() const;
    bool ShowAppUpdateButtonNotification() const;
    void CheckAppUpdate();
    void AskAppUpdate();
    void AppUpdateCanceled() { AppUpdateDiscarded(false); }
    void AppUpdateDiscarded(bool allDowngrade);
    /// Starts the import of the built-in clubs.
    void DoAppUpdate();
    /// Says that there is nothing to take in, and after an application update records the clubs as up to date.
    void FinishEmptyImport();

    const DbTeams teamsFactory;  ///< Built in.
    DbTeams teams;               ///< The player's own copy.
    DbTeams teamsUpdate;         ///< The clubs being imported or shared.
    DbTeams teamsPackage;        ///< Edited in package mode, where it starts as the built-in clubs.
    DbCountries countries;
    DbConfederations confederations;

    const Path databaseDirectory;
    const Path databasePath;
    const Path databaseTempPath;
    DbTeamsMode dbTeamsMode = DbTeamsMode::NormalMode;  ///< From the settings file.
    bool DBDebugMode = false;                           ///< From the settings file: failed look-ups are logged.
    bool isAppUpdate = false;                           ///< The incoming clubs are the built-in ones.

private:
    void LoadSavedTeams();
    void InitializeTeamsDatabase();
    void RecoverFromStoppedSave() const;
    bool SetUnreadableFileAside();

    /// Empty, or the error's text.
    std::string LoadTeamsFile();

    /// What a save came to.
    struct Saved {
        std::optional<std::uint64_t> fingerprint;  ///< Of the text in the file.
        SaveFailure failure = SaveFailure::None;
        std::string error;  ///< For the log: where it failed and what the system said; empty on success.
    };
    static Saved Failed(const std::exception& error);
    /// Whether the file may be written: not while a damaged one is there that cannot be moved aside.
    bool MayWrite();
    class TextPipe;

    /// The header says how many clubs the file holds, so that the next start makes room for them at once.
    void CountClubsInHeader();
    void StartSave();
    Routine WriteText();
    Routine AwaitSave(bool mayCover, std::shared_ptr<const std::atomic<bool>> isWriting);
    /// Ends the making of a text, and the thread it was going to, which leaves the file as it was.
    void StopWriting();
    void TakeSaved(const Saved& saved);
    /// Runs on a thread: it writes the text that comes through the pipe, of the length and fingerprint that the frames
    /// found, when it comes whole. Sets `isWriting` with the first piece.
    static Saved SaveTeamsText(TextPipe& pipe, std::size_t length, std::uint64_t fingerprint, const Path& file,
                               const Path& temporary, std::atomic<bool>* isWriting);
    /// The same at once from the clubs, when the game ends.
    static Saved SaveTeamsFile(const DbTeams& teams, const Path& file, const Path& temporary,
                               std::optional<std::uint64_t> stored);

    void ShowError(std::string text);
    /// Why, as part of a sentence for the player.
    std::string FailureText(SaveFailure failure, const std::string& error) const;
    /// When the last try of the game's end could not save, the next start says so.
    void LeaveWordOfFailure(const Saved& saved) const;
    void TakeWordOfFailure();
    Routine DoAppUpdateInvoke();
    Routine ReadSharedFile(Path filePath);

    std::optional<std::uint64_t> storedFingerprint;  ///< Of the database file's text.
    RoutineHandle writing;                           ///< The making of the text, before the thread has it whole.
    std::shared_ptr<TextPipe> pipe;                  ///< To the thread, while the text is made.
    std::future<Saved> saving;                       ///< The save under way.
    bool saveIsQueued = false;                       ///< Another was asked while it ran, or while saves were held.
    int savesHeld = 0;
    bool fileIsUnreadable = false;  ///< It must be moved out of the way before anything is written.
    bool hasStarted = false;
    bool isReadingSharedFile = false;
    bool isEnding = false;
    SaveFailure lastFailure = SaveFailure::None;
    std::vector<std::string> startUpErrors;  ///< Text keys or finished texts.
    Subscription retryOnPause;

public:
    RoutineOwner routines;  ///< For imports, which outlast the screen that starts them.
};
