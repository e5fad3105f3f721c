#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/SavedGamesShortInfo.h"
#include "model/coach/Account.h"
#include "model/world/World.h"
#include "platform/Routine.h"
#include "platform/Signal.h"

/// The game core: the `World` of the running career, and what starts, saves and loads one. It lives as long as the
/// application, and also keeps the online accounts recorded on this device.
class DataManager final : public World {
public:
    /// A save file's summary and the version that wrote it.
    struct SaveFileHead {
        SavedGamesShortInfo::SavedGame summary;
        std::string version;
    };

    static inline DataManager* instance = nullptr;

    DataManager();
    ~DataManager() override;

    // The application (DataManager.cpp)
    /// Joins the options, follows the language, reads the recorded accounts and clears out old error logs.
    void Start();
    /// Switches language, unless the code is empty, and renames the world in the active one.
    void SetLanguage(const std::string& language);
    static std::string GetGameVersion();
    static std::string GetAppTitle();

    // Starting a career (NewGame.cpp, CreateCompetitions.cpp)
    /// Builds the world from those countries of the local teams database. Human coaches join it afterwards.
    Routine NewGame(std::vector<int> countryIndexes);
    void CreateCompetitions();
    /// Gives the clubs their skills and money, once the human coaches have chosen theirs.
    void StartUpNewGame();
    /// Marks the career as loaded and asks for the scene "Game".
    void StartLoadedGame();

    // Match days (MatchPairing.cpp, TopScorers.cpp)
    /// Replaces the matches of the day before with those of this day.
    void CreateMatches(const GlobalCalendarEntry& calEntry);
    /// Fills the `strikers` of every competition or division, at most once a day unless forced.
    void UpdateStrikers(bool forceUpdate, bool onlyTopGoals, bool setPrizes);

    // Recorded accounts (RecordedAccounts.cpp)
    /// The recorded account with that GUID; one is recorded if there is none.
    std::shared_ptr<Account> GetAccount(const std::string& guid, const std::string& coachName) override;
    /// Does nothing when an account with that GUID is recorded already.
    void AddRecordedCoach(const std::string& guid, const std::string& coachName, const std::string& email,
                          const std::string& password);
    void EditOrAddRecordedCoach(const std::shared_ptr<Account>& account);
    /// Forgets the account and its password on this device.
    void DeleteRecordedCoach(std::shared_ptr<Account> account);
    /// The passwords follow once the credential store has answered.
    void LoadAllRecordedCoaches();
    void SaveRecordedCoaches();
    /// Notes in the options which human coaches play this career.
    void SaveCoachGuids();
    void CheckCoachesGuids();

    // Save files (save/)
    /// Writes the career under `saveFileName`, tells the user how it went and answers whether it did.
    bool SaveGame(bool isAutoSave, const std::function<void()>& onSave = {}, bool isOverwrite = false,
                  const std::filesystem::path& overwritePath = {});
    /// Replaces the career with the saved one and starts it. On failure nothing changes, and the answer says why.
    std::optional<std::string> LoadGame(const std::filesystem::path& filePath);
    SavedGamesShortInfo::SavedGame GetShortInfo() const;
    static std::filesystem::path SaveFolder();
    static bool HasEnoughSpace();
    static void DeleteAutoSaveFile();
    static std::string_view ActiveSaveGameVersion();
    static bool GameVersionAllowed(std::string_view version);
    static bool CheckSaveGameVersion(const std::filesystem::path& filePath);
    static std::optional<SaveFileHead> CheckSaveGameVersionAndGetShortInfo(const std::filesystem::path& filePath);
    static bool HasSavedGames();

    /// Another career has been made or loaded: the online services forget the cached ranking.
    Signal<> careerReplaced;
    /// Every competition of the season has its winner, and the final tables still stand.
    Signal<> seasonDecided;
    /// A season has been closed: the online services send the human coaches' points.
    Signal<> seasonClosed;

    bool stopZubafon = false;         ///< The user is leaving the career; the season loop ends at its next check.
    bool isNewGame = false;           ///< Until the first human club has been prepared.
    bool isLoadedGame = false;        ///< Until the matches of the day it was saved on have been prepared.
    int matchesWithoutSaving = 0;     ///< Match days since the last save.
    int matchesAtSaveSuggestion = 0;  ///< What that count was when a coach was last reminded to save.
    std::string saveFileName;         ///< Without folder and extension; empty for a career never saved.
    std::vector<std::shared_ptr<Account>> allRecordedCoaches;

private:
    std::vector<Subscription> subscriptions;
    RoutineOwner routines;
};
