#include <filesystem>
#include <map>
#include <set>

#include <gmock/gmock.h>
#include <unistd.h>

#include "model/GameConstants.h"
#include "model/database/EditorLimits.h"
#include "model/database/LoadAndSavingTeams.h"
#include "model/database/TeamFile.h"
#include "platform/Enums.h"
#include "platform/Random.h"
#include "platform/nrbf/Nrbf.h"
#include "services/Dialogs.h"
#include "services/LanguageController.h"
#include "support/DiskFault.h"
#include "support/SmallWorld.h"
#include "support/TestServices.h"

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Keeps the text of every message and answers No to every question.
struct Messages : Dialogs {
    void ShowInfoPopUp(const std::string&, const std::string& text, Action) override { shown.push_back(text); }
    void ShowDialogPopUp(const std::string&, const std::string& text, Action, Action no) override {
        shown.push_back(text);
        no();
    }
    void ShowToastMessage(const std::string&, const std::vector<std::string>&) override {}
    void ShowLoadingView(const std::string&, Action) override {}
    void HideLoadingView() override {}

    std::vector<std::string> Take() { return std::exchange(shown, {}); }

    std::vector<std::string> shown;
};

using SaveFailure = LoadAndSavingTeams::SaveFailure;

struct TeamsStore : testing::Test {
    void SetUp() override { Settle(); }

    /// The message of a failed save: whole, or up to the system's own words.
    testing::Matcher<std::string> WriteError(SaveFailure failure) const {
        const std::map<SaveFailure, std::string> reasons{
            {SaveFailure::NoSpace, Translate("DATABASE_SAVE_NO_SPACE")},
            {SaveFailure::InTheWay, Translate("DATABASE_SAVE_IN_THE_WAY", folder.string())},
            {SaveFailure::Denied, Translate("DATABASE_SAVE_DENIED", folder.string())},
            {SaveFailure::UnreadableInTheWay, Translate("DATABASE_SAVE_UNREADABLE_IN_THE_WAY", file.string())}};
        if (const auto reason = reasons.find(failure); reason != reasons.end()) {
            return testing::Eq(Translate("ERROR_DATABASE_WRITE_ERROR", reason->second));
        }
        const std::string mark = "\x01";
        const std::string text = Translate(
            "ERROR_DATABASE_WRITE_ERROR",
            Translate(failure == SaveFailure::PassesLimits ? "DATABASE_SAVE_PASSES_LIMITS" : "DATABASE_SAVE_OTHER",
                      mark));
        return testing::StartsWith(text.substr(0, text.find(mark)));
    }

    /// Ends the running store as the game's end does, lets `meanwhile` work on its files and starts a new one.
    void Restart(const Action& meanwhile = [] {}) {
        store.reset();
        meanwhile();
        store.emplace(services.application.folders.data, builtIn);
        store->ShowStartUpErrors();
        Settle();
    }

    std::string& Coach() { return store->teams.AllTeams.at(0).coach; }

    /// Lets the frames go on until the store has saved what it was asked to.
    void Settle() {
        while (store->IsSaving()) {
            services.clock.Step();
        }
    }

    std::string StoredCoach() {
        Settle();
        return CoachInFile();
    }

    std::string CoachInFile() const {
        const std::string content = Files::Read(file).value();
        std::string_view bytes = content;
        return TeamFile::Read(Nrbf::Read<std::string>(bytes)).AllTeams.at(0).coach;
    }

    TestServices services;
    Messages messages;
    DbTeams builtIn = SmallWorld({"ENG"}, 3);
    std::optional<LoadAndSavingTeams> store{std::in_place, services.application.folders.data, builtIn};
    const Path folder = services.application.folders.data / "Database";
    const Path file = folder / "Teams.data";
};

TEST_F(TeamsStore, StartsAsTheBuiltInClubsAndKeepsChangesOnPauseAndAtTheEnd) {
    EXPECT_TRUE(store->teams.isFullyUpdated);
    EXPECT_FALSE(store->HasAppUpdate());
    EXPECT_EQ(StoredCoach(), builtIn.AllTeams[0].coach);

    // A save asked just before the window goes to the background goes on there, the frames running until it has
    // ended; with none asked, nothing is saved and the frames stand still.
    Coach() = "Paused";
    store->SaveTeams();
    services.application.SetPaused(true);
    EXPECT_TRUE(store->IsSaving());
    EXPECT_TRUE(services.application.FramesRun());
    EXPECT_EQ(StoredCoach(), "Paused");
    EXPECT_FALSE(services.application.FramesRun());
    services.application.SetPaused(false);
    services.application.SetPaused(true);
    EXPECT_FALSE(store->IsSaving());
    EXPECT_FALSE(services.application.FramesRun());

    Coach() = "Closed";
    store->teams.AllTeams[1].teamID = store->teams.AllTeams[2].teamID = builtIn.AllTeams[0].teamID;
    Restart();
    EXPECT_EQ(Coach(), "Closed");
    EXPECT_EQ(store->teams.AllTeams[0].teamID, builtIn.AllTeams[0].teamID);
    EXPECT_FALSE(store->teams.CheckDuplicateTeamIDs());
    EXPECT_THAT(Files::List(folder), ElementsAre(file));

    store->teams.AllTeams.clear();
    Restart();
    EXPECT_EQ(store->teams.AllTeams.size(), 3U);
    EXPECT_THAT(messages.Take(), IsEmpty());
}

TEST_F(TeamsStore, AnUnreadableFileIsNeverLost) {
    for (const std::string content : {"first", "second"}) {
        Restart([&] { Files::WriteSafely(file, content); });
        EXPECT_THAT(messages.Take(), ElementsAre("ERROR_DATABASE_READ_ERROR"));
        EXPECT_EQ(StoredCoach(), builtIn.AllTeams[0].coach);
    }
    EXPECT_EQ(Files::Read(folder / "Teams.unreadable-1.data"), "first");
    EXPECT_EQ(Files::Read(folder / "Teams.unreadable-2.data"), "second");

    // Nothing is written over a damaged file that cannot be moved aside, not even at the game's end, which moves it
    // first, as any save does.
    std::optional<DiskFault> cannotRename;
    Restart([&] {
        Files::WriteSafely(file, "third");
        cannotRename.emplace(0);
    });
    EXPECT_THAT(messages.Take(), ElementsAre("ERROR_DATABASE_READ_ERROR", WriteError(SaveFailure::UnreadableInTheWay)));
    EXPECT_EQ(Files::Read(file), "third");
    Restart();
    EXPECT_EQ(Files::Read(folder / "Teams.unreadable-3.data"), "third");
    EXPECT_EQ(Coach(), builtIn.AllTeams[0].coach);
    EXPECT_THAT(messages.Take(), IsEmpty());
}

TEST_F(TeamsStore, ABackupIsRecoveredAndAStoppedSaveLeavesNoFile) {
    Coach() = "Mine";
    Restart([&] {
        Files::Rename(file, folder / "Teams.data.bak");
        Files::WriteSafely(folder / "TeamsTemp.data", "half");
    });
    EXPECT_EQ(Coach(), "Mine");
    EXPECT_THAT(Files::List(folder), ElementsAre(file));
}

/// Each failure says its own reason: a file that cannot be created is denied, a write that fails is a full disk.
TEST_F(TeamsStore, AFailedFileOperationIsReportedAndLeavesTheOldClubsOrTheNew) {
    const std::map<std::string, SaveFailure> reasons{{"open", SaveFailure::Denied}, {"write", SaveFailure::NoSpace}};
    std::set<SaveFailure> said;
    int operation = 0;
    for (bool failed = true; failed; ++operation) {
        const std::string old = std::exchange(Coach(), fmt::format("Coach {}", operation));
        std::string call;
        {
            const DiskFault fault(operation, DiskFault::Effect::Fail, DiskFault::Reach::EveryThread);
            store->SaveTeams();
            store->FinishSaving();
            call = fault.FailedCall();
            failed = !call.empty();
        }
        const SaveFailure reason = reasons.contains(call) ? reasons.at(call) : SaveFailure::Other;
        said.insert(store->LastSaveFailure());
        EXPECT_EQ(store->LastSaveFailure(), failed ? reason : SaveFailure::None) << call;
        if (failed) {
            EXPECT_THAT(messages.Take(), ElementsAre(WriteError(reason))) << call;
        }
        EXPECT_THAT(messages.Take(), IsEmpty());
        EXPECT_THAT(StoredCoach(), AnyOf(old, Coach()));
        EXPECT_THAT(Files::List(folder), ElementsAre(file));
        store->SaveTeams();
        EXPECT_EQ(StoredCoach(), Coach());
        ASSERT_THAT(messages.Take(), IsEmpty());
    }
    EXPECT_GT(operation, 4);
    EXPECT_EQ(said.size(), 4U);
}

/// A file in place of the folder, and clubs that would not load again: the player hears which, and the save is tried
/// again at the next change, when the window goes to the background and at the game's end. An end that cannot save
/// either leaves a word for the next start.
TEST_F(TeamsStore, AFailedSaveSaysWhyAndIsTriedAgain) {
    const auto inTheWay = [this] {
        std::filesystem::remove_all(folder);
        Files::WriteSafely(folder, "a file");
    };
    const auto outOfTheWay = [this] { std::filesystem::remove(folder); };
    const auto history = [this]() -> std::vector<std::string>& { return store->teams.AllTeams.at(1).previousTeamIDs; };
    const auto tooMany = [&history] {
        history().resize(DbTeam::PREVIOUS_TEAM_IDS_MAX + 1, "former");
        for (std::size_t i = 0; i < history().size(); ++i) {
            history()[i] += std::to_string(i);
        }
    };
    const auto fewer = [&history] { history().pop_back(); };
    std::vector<std::tuple<SaveFailure, Action, Action>> cases{{SaveFailure::InTheWay, inTheWay, outOfTheWay},
                                                               {SaveFailure::PassesLimits, tooMany, fewer}};
    if (geteuid() != 0) {  // The system lets its administrator write in a read-only folder.
        using std::filesystem::perms;
        const auto readOnly = [this] { std::filesystem::permissions(folder, perms::owner_read | perms::owner_exec); };
        const auto writable = [this] { std::filesystem::permissions(folder, perms::owner_all); };
        cases.emplace_back(SaveFailure::Denied, readOnly, writable);
    }
    for (const auto& [failure, spoil, mend] : cases) {
        for (const char* retry : {"change", "pause", "end"}) {
            spoil();
            Coach() = fmt::format("{} {}", retry, EnumName(failure));
            store->SaveTeams();
            Settle();
            ASSERT_EQ(store->LastSaveFailure(), failure) << retry;
            EXPECT_THAT(messages.Take(), ElementsAre(WriteError(failure))) << retry;
            mend();
            if (retry == std::string_view("change")) {
                store->teams.AllTeams.at(2).coach = "Changed";
                store->SaveTeams();
            } else if (retry == std::string_view("pause")) {
                services.application.SetPaused(true);
                EXPECT_TRUE(store->IsSaving());
                services.application.SetPaused(false);
            } else {
                const std::string coach = Coach();
                Restart();
                EXPECT_EQ(Coach(), coach);
            }
            Settle();
            EXPECT_EQ(store->LastSaveFailure(), SaveFailure::None) << retry;
            EXPECT_EQ(CoachInFile(), Coach()) << retry;
            EXPECT_THAT(messages.Take(), IsEmpty()) << retry;
        }
    }

    Coach() = "Saved";
    store->SaveTeams();
    Settle();
    Coach() = "Lost at the end";
    {
        const DiskFault denied(0, DiskFault::Effect::Fail, DiskFault::Reach::EveryThread);
        store.reset();
    }
    store.emplace(services.application.folders.data, builtIn);
    EXPECT_THAT(messages.Take(), IsEmpty());
    store->ShowStartUpErrors();
    EXPECT_THAT(messages.Take(), ElementsAre(Translate("ERROR_DATABASE_NOT_SAVED_AT_END",
                                                       Translate("DATABASE_SAVE_DENIED", folder.string()))));
    EXPECT_EQ(Coach(), "Saved");

    // The end tries again after a failure of its own, and only its last try counts.
    Coach() = "Saved at the second try";
    store->SaveTeams();
    {
        const DiskFault once(0, DiskFault::Effect::Fail, DiskFault::Reach::EveryThread);
        store.reset();
        EXPECT_FALSE(once.FailedCall().empty());
    }
    Restart();
    EXPECT_EQ(Coach(), "Saved at the second try");
    EXPECT_THAT(messages.Take(), IsEmpty());
}

TEST_F(TeamsStore, ASaveRunsBesideTheFramesAndThoseAskedMeanwhileSaveTheNewestClubs) {
    const std::string old = StoredCoach();
    {
        HeldWrites held;
        Coach() = "First";
        store->SaveTeams();
        held.WaitForAWrite();
        services.clock.Step();
        EXPECT_TRUE(store->IsSaving());
        for (const char* coach : {"Second", "Newest"}) {
            Coach() = coach;
            store->SaveTeams();
        }
        EXPECT_EQ(CoachInFile(), old);
    }
    EXPECT_EQ(StoredCoach(), "Newest");

    // The game's end waits for the save under way, and then saves what changed since.
    Coach() = "Under way";
    store->SaveTeams();
    Coach() = "Last";
    Restart();
    EXPECT_EQ(Coach(), "Last");
    EXPECT_THAT(messages.Take(), IsEmpty());
}

/// A large database's text is made over a few frames; a change meanwhile, which always asks for a save, is in what is
/// saved.
TEST_F(TeamsStore, AChangeWhileALargeDatabaseIsWrittenIsSaved) {
    constexpr std::size_t CLUBS = 20;
    store->teams.AllTeams.resize(CLUBS, builtIn.AllTeams[0]);
    for (std::size_t i = 0; i < CLUBS; ++i) {
        store->teams.AllTeams[i].teamID = fmt::format("club {}", i);
        store->teams.AllTeams[i].savedLogoBytes.assign(std::size_t{1} << 20, static_cast<std::uint8_t>(i));
    }
    store->SaveTeams();
    EXPECT_TRUE(store->IsSaving());
    services.clock.Step();
    store->teams.AllTeams.pop_back();
    Coach() = "Changed";
    store->SaveTeams();
    EXPECT_EQ(StoredCoach(), "Changed");
    Restart();
    EXPECT_EQ(store->teams.AllTeams.size(), CLUBS - 1);
    EXPECT_EQ(store->teams.AllTeams.back().savedLogoBytes.at(0), CLUBS - 2);

    // A club changed while the text is made, before its save is asked, is not written half: the text is made again.
    for (int frames = 1; frames < 40; frames += 7) {
        store->teams.AllTeams.at(1).coach = fmt::format("Coach {}", frames);
        store->SaveTeams();
        for (int frame = 0; frame < frames && store->IsMakingText(); ++frame) {
            services.clock.Step();
        }
        const std::string coach = fmt::format("Late {}", frames);
        store->teams.AllTeams.at(1).coach = coach;
        store->teams.AllTeams.back().savedLogoBytes.push_back(1);
        Settle();
        Restart();
        EXPECT_EQ(store->teams.AllTeams.at(1).coach, coach);
        EXPECT_EQ(store->teams.AllTeams.back().savedLogoBytes.size(), (std::size_t{1} << 20) + 1);
        store->teams.AllTeams.back().savedLogoBytes.pop_back();
    }
    EXPECT_THAT(messages.Take(), IsEmpty());
}

/// A change spread over frames holds the saves: none starts meanwhile, not even in the background, and the last one
/// asked follows its end.
TEST_F(TeamsStore, HeldSavesFollowTheEndOfTheChange) {
    const std::string old = StoredCoach();
    std::shared_ptr<void> hold = store->HoldSaves();
    Coach() = "Half";
    store->SaveTeams();
    services.application.SetPaused(true);
    services.application.SetPaused(false);
    for (int frame = 0; frame < 5; ++frame) {
        services.clock.Step();
    }
    EXPECT_FALSE(store->IsMakingText());
    EXPECT_EQ(CoachInFile(), old);
    Coach() = "Whole";
    hold.reset();
    EXPECT_EQ(StoredCoach(), "Whole");
}

TEST_F(TeamsStore, AKillDuringASaveLeavesTheOldClubsOrTheNew) {
    int operation = 0;
    for (bool killed = true; killed; ++operation) {
        const std::string old = Coach();
        const std::string changed = fmt::format("Coach {}", operation);
        killed = DiskFault::KillAt(
            operation,
            [&] {
                Coach() = changed;
                store->SaveTeams();
                store->FinishSaving();
            },
            DiskFault::Reach::EveryThread);
        Restart();
        EXPECT_THAT(Coach(), AnyOf(killed ? old : changed, changed));
        EXPECT_THAT(messages.Take(), IsEmpty());
    }
    EXPECT_GT(operation, 4);
}

TEST_F(TeamsStore, AnUpdateIsOfferedUntilItIsTurnedDown) {
    builtIn.appVersion = " " + builtIn.appVersion + " ";
    Restart();
    EXPECT_FALSE(store->HasAppUpdate());

    builtIn.appVersion = "99.0";
    Restart();
    store->CheckAppUpdate();
    store->CheckAppUpdate();
    EXPECT_THAT(messages.Take(), ElementsAre("ID:EDITOR_TEAMS_UPDATE_VERSION_TEXT"));
    EXPECT_TRUE(store->ShowAppUpdateButtonNotification());

    store->AppUpdateDiscarded(true);
    EXPECT_FALSE(store->ShowAppUpdateButtonNotification());
    store->dbTeamsMode = DbTeamsMode::PackageMode;
    EXPECT_FALSE(store->HasAppUpdate());
}

TEST_F(TeamsStore, AChangeInPackageModeIsJudgedOnThePackageClubs) {
    store->dbTeamsMode = DbTeamsMode::PackageMode;
    store->teamsPackage = builtIn;
    store->teamsPackage.AllTeams[0].players.clear();
    store->teamsPackage.AllTeams[1].isTeamValid = false;
    store->CommitEditedTeams();

    const std::vector<DbTeam>& package = store->teamsPackage.AllTeams;
    EXPECT_FALSE(package[0].isTeamValid);
    EXPECT_TRUE(package[1].isTeamValid);
    const DbCountry& england = store->countries.allCountries.at(store->countries.FindCountryIndex("ENG"));
    EXPECT_EQ(england.numberOfTeamsValid, 2);
    EXPECT_TRUE(england.hasInvalidTeams);
    EXPECT_TRUE(store->teams.AllTeams[0].isTeamValid);
    EXPECT_EQ(StoredCoach(), builtIn.AllTeams[0].coach);
    EXPECT_THAT(messages.Take(), IsEmpty());
}

TEST_F(TeamsStore, IncomingCountryCodesAreComparedWhole) {
    for (const char* code : {"ENG", "EN", "", "ENG", "NG"}) {
        store->teamsUpdate.AllTeams.emplace_back().countryCode = code;
    }
    store->SetTeamsUpdateCountryCodes();
    EXPECT_EQ(store->teamsUpdate.countryCodes, "ENG,EN,NG");
}

}  // namespace

/// A text of that many characters, each of three bytes, as long names of many languages are.
std::string LongestName(int characters) {
    std::string name;
    for (int i = 0; i < characters; ++i) {
        name += "€";
    }
    return name;
}

/// A part of as much as the editor lets a player make: every club at its longest, with a full squad, and picked logos
/// up to their room.
DbTeams EditorsMost(const DbTeams& world, std::size_t part) {
    DbTeams teams = world;
    DbTeam club = world.AllTeams.at(0);
    club.shortName = LongestName(TEAM_SHORT_NAME_LENGTH_MAX);
    club.longName = LongestName(TEAM_FULL_NAME_LENGTH_MAX);
    club.coach = LongestName(COACH_NAME_LENGTH_MAX);
    club.players.resize(EditorLimits::PLAYERS_MAX, club.players.at(0));
    for (DbPlayer& player : club.players) {
        player.name = LongestName(PLAYER_NAME_LENGTH_MAX);
    }
    // A crest of 256 pixels that compresses not at all.
    constexpr std::size_t LOGO_BYTES = 256 * 256 * 4;
    teams.AllTeams.resize(EditorLimits::TEAMS_MAX / part, club);
    for (std::size_t i = 0; i < teams.AllTeams.size(); ++i) {
        teams.AllTeams[i].teamID = Random::NewGuid();
        if ((i + 1) * LOGO_BYTES <= EditorLimits::LOGO_BYTES_MAX / part) {
            teams.AllTeams[i].savedLogoBytes.assign(LOGO_BYTES, static_cast<std::uint8_t>(i * 7 + 200));
        }
    }
    return teams;
}

/// A twentieth of the editor's most, against a twentieth of what a shared file may take: the whole would take a
/// minute here.
TEST_F(TeamsStore, TheMostThatTheEditorMakesSavesLoadsAndIsReadWhereverItIsShared) {
    constexpr std::size_t PART = 20;
    store->teams = EditorsMost(builtIn, PART);
    store->CommitTeams();
    const std::string saved = TeamFile::Write(store->teams);
    Restart();
    EXPECT_EQ(TeamFile::Write(store->teams), saved);
    EXPECT_THAT(messages.Take(), IsEmpty());
    TeamFile::Limits sharedPart = TeamFile::SHARED_FILE_LIMITS;
    sharedPart.fileBytes /= PART;
    sharedPart.memoryBytes /= PART;
    EXPECT_EQ(TeamFile::Read(saved, sharedPart).AllTeams.size(), EditorLimits::TEAMS_MAX / PART);
}
