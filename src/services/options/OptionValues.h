#pragma once

#include <array>
#include <string>

/// The values of the player's options, each initialised with its default. ZubafonOptions stores and edits them.
struct OptionValues {
    enum class SimulationMode { Off, Partial, Total };
    /// The kinds of decision that the computer can take over from a human coach.
    enum class SimulationFlag { TeamManagement, Match, Invitations, Other };
    enum class ZubafonServer { Parallels, Localhost, Development, Staging, Production };

    /// One number for each kind of competition, indexed by CompetitionType.
    using PerCompetitionType = std::array<int, 8>;

    // Simulation
    SimulationMode simulationMode = SimulationMode::Off;
    std::array<bool, 4> simulationFlags{};  ///< By SimulationFlag; they count in the Partial mode.
    bool simulationStopBeforeLastMatch = false;
    bool simulationSkipCoachNewsDisplay = false;

    // The career
    bool chooseInitialTeam = false;
    bool playWorldRanking = false;
    struct Extras {
        bool coachUnion = false;  ///< Human coaches are protected from dismissal.
        bool sponsorship = false;
    } extras;
    bool playLeague = true;
    int playLeagueRoundsPerSeason = 38;
    bool fireCoaches = true;
    int maxInvitaionsPerMatch = 3;
    int matchesToFireCoachHuman = 10;
    int matchesToFireCoachComputer = 10;

    // What the last new game was set up with
    bool playRegionalLeagues = true;
    bool playInternationalLeagues = true;
    bool playSuperLeague = true;
    std::string newGameCountries;  ///< Country codes.
    PerCompetitionType lastChoiceTeamsPerDivision{8, 8, 8, 8, 8, 8, 8, 8};
    PerCompetitionType numDivisionsLeagueMin{4, 4, 4, 4, 4, 4, 4, 4};
    PerCompetitionType numDivisionsLeagueMax{10, 10, 10, 10, 10, 10, 10, 10};

    // The window
    bool screenRotationAuto = true;
    bool screenRotationPortraitUp = false;
    bool screenRotationLandscapeLeft = false;
    bool screenRotationLandscapeRight = false;

    // Saving
    bool autoSave = true;
    int autoSaveMatchesFrequency = 5;  ///< Match days between automatic saves.
    bool autoSaveWarnOnError = true;
    bool autoSaveOnPause = false;

    // Matches
    int numAvailablePlayersMax = 50;
    bool substitutionsAtHalfTime = true;
    int matchDuration = 90;  ///< Minutes.
    bool showMatchResume = true;
    int matchSpeedHuman = 5;
    int matchSpeedNoHuman = 30;
    int matchSpeedSimulation = 30;
    bool penaltiesShootoutEnabled = true;
    bool penaltiesShootoutAlwaysView = false;
    int penaltiesShootoutSpeedPresent = 1;
    int penaltiesShootoutSpeedNotPresent = 4;
    int penaltiesShootoutSpeedSimulation = 10;
    int goalFrequency = 4;
    int penaltyFrequency = 3;
    int injuryFrequency = 3;
    bool injuryOnlyIfCoachHuman = false;
    int yellowCardFrequency = 3;
    bool yellowCardOnlyIfCoachHuman = false;
    int redCardFrequency = 3;
    bool redCardOnlyIfCoachHuman = false;

    // For developers
    bool allCoachesHuman = false;
    bool repeatSameCalendarDay = false;
    bool allListsMaxSize = false;
    bool humanCoachSuperPower = false;
    bool hugeTestFreeSpaceRequired = false;

    // Team files and packages
    bool includeLogosOnPackages = true;
    bool showDownloadedFiles = true;
    int fileSortFieldEnum = 0;
    int fileSortOrderEnum = 0;
    std::string pathSharingTeams;
    std::string pathSharingScreenshots;
    std::string appUpdateVersionDiscarded;
    std::string appUpdateVersionIgnored;

    // Accounts and the server. The lists are comma-joined; passwords live only in the credential store.
    std::string allRecordedCoachNames;
    std::string allRecordedCoachGuids;
    std::string allRecordedCoachEmails;
    std::string lastGameCoachGuids;
    std::string followGuidsToSendToServer;
    std::string unfollowGuidsToSendToServer;
    int rankingLimitRecords = 50;
    ZubafonServer zubafonServer = ZubafonServer::Production;
    int retrieveInfoInterval = 1440;    ///< Minutes.
    int retrieveInfoLastTimestamp = 0;  ///< Minutes.
    std::string mainMenuInfoTextCaption;
    std::string mainMenuInfoTextLink;

    std::string savedLanguages;  ///< The languages there were when the player last chose one.
};
