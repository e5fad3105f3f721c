// Every option of ZubafonOptions with its preference key, label and bounds, in the order of the options form.

#include "platform/Application.h"
#include "platform/DeviceInfo.h"
#include "platform/Enums.h"
#include "platform/Text.h"
#include "services/LanguageController.h"
#include "services/ListOfParameters.h"
#include "services/SoundManager.h"
#include "services/ZubafonOptions.h"

namespace {

using enum ZubParameterPermissions;
using V = OptionValues;

// A default-built OptionValues supplies the defaults for Row, Hidden and Slider, so those defaults
// are set in OptionValues and not repeated in this table.
const OptionValues DEFAULTS;

// Stored and shown, but a ResetDefaultValue pass leaves the value as the player set it.
constexpr OptionFlags EDITABLE_NOT_RESET = OPTION_KEPT + EditablePublic;
// Returns to its default on a reset, but a DeleteFromCache pass leaves its stored entry alone.
constexpr OptionFlags EDITABLE_NOT_DELETED{ReadFromCache, WriteToCache, ResetToDefaultValue, EditablePublic};

/// How the preference keys spell the kinds of competition.
constexpr std::array COMPETITION_TYPE_KEYS{
    "NationalLeague",      "RegionalLeague",   "NationalCup",           "LeagueCup",
    "InternationalLeague", "NationalSuperCup", "InternationalSuperCup", "SuperLeague"};

/// Runs one pass over the declarations, keeping track of the form section they are in.
class OptionTable {
public:
    OptionTable(ZubafonOptions& options, const OptionPass& pass) : options(options), pass(pass) {}

    // Each method declares one group of options and runs the same code in every mode.
    // ManageOptions calls them in the order in which their rows are to appear.
    void Files();
    void Simulation();
    void Game();
    void Orientation();
    void Sounds();
    void Saving();
    void Matches();
    void Divisions();
    void League();
    void MatchEvents();
    void Coaches();
    void Developer();
    void Online();

private:
    // The titles hold for the declarations that follow, across methods too, until the next call.
    // Leaving out subTitle clears the last subsection. The pointers are stored as they are, so
    // pass string literals.
    void Section(const char* title, const char* subTitle = "") {
        section = title;
        subSection = subTitle;
    }

    // Takes the option by value so that it can fill in the section titles its callers leave empty.
    // The caller must assign the result back, or a read or reset has no effect.
    template <class T>
    T Declare(OptionDeclaration option, const T& current, const std::type_identity_t<T>& defaultValue) {
        option.sectionTitle = section;
        option.subSectionTitle = subSection;
        return Util::ManageOneOption(pass, option, current, defaultValue);
    }

    // One member pointer picks both the current value and its default. For "autoSave", a read pass
    // assigns the stored value to options.autoSave, or DEFAULTS.autoSave when nothing is stored.
    template <class T>
    void Row(const char* key, T V::* value, const char* label, OptionFlags flags = OPTION_EDITABLE) {
        options.*value = Declare({.key = key, .displayName = label, .flags = flags}, options.*value, DEFAULTS.*value);
    }

    // The empty label keeps the option out of the form: building makes no row, and reading the
    // form back returns the current value.
    template <class T>
    void Hidden(const char* key, T V::* value, OptionFlags flags = OPTION_HIDDEN) {
        Row(key, value, "", flags);
    }

    /// Without a label it is a hidden number with bounds.
    void Slider(const char* key, int V::* value, int minimum, int maximum, const char* label = "") {
        options.*value = Declare(Bounded(key, minimum, maximum, label), options.*value, DEFAULTS.*value);
    }

    // The two empty strings are the section titles, which Declare fills in. LimitedInt makes the
    // bounds count: they clamp a value read from the preferences and, where there is a label,
    // limit the slider.
    static OptionDeclaration Bounded(std::string key, int minimum, int maximum, const char* label = "") {
        return {std::move(key), label, "", "", OPTION_EDITABLE + LimitedInt, minimum, maximum};
    }

    /// A sound option takes effect while the player is still changing it.
    template <class T>
    void SoundRow(OptionDeclaration option, T current, T defaultValue, void (SoundManager::*set)(T)) {
        // The form row keeps this function beyond the pass, so it captures the setter and finds
        // the manager through its instance, without touching this table. The row must hold a T,
        // since std::get throws on another type. The setter is also called with the result of each
        // pass, even when the value is unchanged.
        option.validator = [set](const ZubParameter::Value& value) {
            (SoundManager::instance->*set)(std::get<T>(value));
        };
        (SoundManager::instance->*set)(Declare(option, current, defaultValue));
    }

    ZubafonOptions& options;
    const OptionPass& pass;
    // Empty until the first Section call, so the options in Files belong to no section.
    const char* section = "";
    const char* subSection = "";
};

// The key, not the member's name, finds the stored value: showDownloadedFiles is kept under
// "showRecordedFiles". Changing a key makes its option fall back to the default on the next read.
void OptionTable::Files() {
    Hidden("includeLogosOnPackages", &V::includeLogosOnPackages);
    Hidden("showRecordedFiles", &V::showDownloadedFiles);
    Hidden("fileSortFieldEnum", &V::fileSortFieldEnum);
    Hidden("fileSortOrderEnum", &V::fileSortOrderEnum);
    Hidden("pathSharingTeams", &V::pathSharingTeams);
    Hidden("pathSharingScreenshots", &V::pathSharingScreenshots);
    Hidden("appUpdateVersionDiscarded", &V::appUpdateVersionDiscarded);
    Hidden("appUpdateVersionIgnored", &V::appUpdateVersionIgnored);
}

void OptionTable::Simulation() {
    // Derives key and label from the enumerator's name: Total gives "simulationModeTotal" and
    // "ID:OPTIONS_SIMULATION_MODE_TOTAL". Renaming an enumerator therefore changes both the stored
    // key and the text key.
    const auto optionOf = [](const char* keyPrefix, const char* labelPrefix, auto value, OptionFlags flags) {
        const std::string name(EnumName(value));
        return OptionDeclaration{
            .key = keyPrefix + name, .displayName = labelPrefix + Text::ToUpper(name), .flags = flags};
    };
    Section("ID:OPTIONS_SIMULATION", "ID:OPTIONS_SIMULATION_MODE");
    // The mode is one enum value but is kept as one bool per mode, which suits a group of radio
    // buttons. A write pass stores 1 for the current mode and 0 for the others; a read pass takes
    // the mode whose flag comes back true.
    for (const auto mode : EnumValues<V::SimulationMode>()) {
        if (Declare(optionOf("simulationMode", "ID:OPTIONS_SIMULATION_MODE_", mode, EDITABLE_NOT_DELETED + RadioButton),
                    options.simulationMode == mode, false)) {
            options.simulationMode = mode;
        }
    }
    Section("ID:OPTIONS_SIMULATION", "ID:OPTIONS_SIMULATION_FLAGS");
    for (const auto flag : EnumValues<V::SimulationFlag>()) {
        // The reference lets the result land straight in the flag array that
        // IsSimulationFlagActive consults in Partial mode.
        bool& active = options.simulationFlags[EnumIndex(flag)];
        active = Declare(optionOf("simulationFlag", "ID:OPTIONS_SIMULATION_FLAG_", flag, EDITABLE_NOT_DELETED), active,
                         false);
    }
    Section("ID:OPTIONS_SIMULATION", "ID:OPTIONS_SIMULATION_ADVANCED");
    Row("simulationStopBeforeLastMatch", &V::simulationStopBeforeLastMatch,
        "ID:OPTIONS_SIMULATION_STOP_BEFORE_LAST_MATCH", EDITABLE_NOT_RESET);
    Row("simulationSkipCoachNewsDisplay", &V::simulationSkipCoachNewsDisplay,
        "ID:OPTIONS_SIMULATION_SKIP_COACH_NEWS_DISPLAY", EDITABLE_NOT_RESET);
}

void OptionTable::Game() {
    Section("ID:OPTIONS_GAME");
    // OPTION_KEPT lacks ResetToDefaultValue, so a reset spares this option and the hidden new-game
    // choices below.
    Hidden("savedLanguages", &V::savedLanguages, OPTION_KEPT);
    Row("chooseInitialTeam", &V::chooseInitialTeam, "ID:OPTIONS_CHOOSE_INITIAL_TEAM");
    Row("playWorldRanking", &V::playWorldRanking, "ID:OPTIONS_PLAY_WORLD_RANKING");
    options.manageAdsConsent.Raise(pass);
    Hidden("playRegionalLeague", &V::playRegionalLeagues, OPTION_KEPT);
    Hidden("playInternacionalLeague", &V::playInternationalLeagues, OPTION_KEPT);
    Hidden("playSuperLeague", &V::playSuperLeague, OPTION_KEPT);
    Hidden("newGameCountries", &V::newGameCountries, OPTION_KEPT);

    bool& runInBackground = Application::instance->runInBackground;
    // The option means the opposite of the property, so it is negated on the way in and out. A
    // stored 1 makes Declare return true and sets runInBackground to false; so does the default
    // when nothing is stored.
    runInBackground = !Declare({"pauseOnTaskSwitch", "ID:OPTIONS_PAUSE_ON_TASK_SWITCH"}, !runInBackground, true);
    V::Extras& extras = options.extras;
    // A pointer to a member of OptionValues cannot reach a field inside the nested Extras, so
    // these two go through Declare and give their default here.
    extras.coachUnion = Declare({"extrasCoachUnion", "ID:INTERNAL_ITEM_UNION_TITLE"}, extras.coachUnion, false);
    extras.sponsorship =
        Declare({"extrasSponsorship", "ID:INTERNAL_ITEM_SPONSORSHIP_TITLE"}, extras.sponsorship, false);
}

void OptionTable::Orientation() {
    Section("ID:OPTIONS_ORIENTATION");
    // Starting from the present orientation means that a pass in which no choice is true changes
    // nothing.
    ScreenOrientation chosen = Application::instance->Orientation();
    const auto choice = [&](const char* key, bool V::* value, const char* label, ScreenOrientation orientation) {
        Row(key, value, label, EDITABLE_NOT_RESET + RadioButton);
        // Each true choice replaces the one before, so the last one wins. If only
        // screenRotationLandscapeLeft is true, chosen ends as LandscapeLeft.
        chosen = options.*value ? orientation : chosen;
    };
    using enum ScreenOrientation;
    choice("screenRotationAuto", &V::screenRotationAuto, "ID:OPTIONS_ORIENTATION_AUTOROTATION", AutoRotation);
    choice("screenRotationPortraitUp", &V::screenRotationPortraitUp, "ID:OPTIONS_ORIENTATION_PORTRAIT_UP", Portrait);
    choice("screenRotationLandscapeLeft", &V::screenRotationLandscapeLeft, "ID:OPTIONS_ORIENTATION_LANDSCAPE_LEFT",
           LandscapeLeft);
    choice("screenRotationLandscapeRight", &V::screenRotationLandscapeRight, "ID:OPTIONS_ORIENTATION_LANDSCAPE_RIGHT",
           LandscapeRight);
    // Applied once after the four choices, so the screen does not turn through intermediate
    // orientations.
    Application::instance->SetOrientation(chosen);
}

void OptionTable::Sounds() {
    Section("ID:OPTIONS_SOUNDS");
    // These values live in the SoundManager, not in OptionValues, so the rows use its getters and
    // setters instead of member pointers.
    SoundManager& sound = *SoundManager::instance;
    SoundRow({"soundEnabled", "ID:OPTIONS_SOUND_ENABLED"}, sound.SoundEnabled(), true, &SoundManager::SetSoundEnabled);
    options.manageMatchEventSounds.Raise(pass);
    SoundRow(Bounded("soundEffectsVolume", 0, 100, "ID:OPTIONS_SOUND_EFFECTS_VOLUME"), sound.VolumeSound(), 100,
             &SoundManager::SetVolumeSound);
    // The default of 40 replaces the manager's initial 100 at the first read pass when no volume
    // is stored.
    SoundRow(Bounded("soundMusicVolume", 0, 100, "ID:OPTIONS_SOUND_MUSIC_VOLUME"), sound.VolumeMusic(), 40,
             &SoundManager::SetVolumeMusic);

    // A device that cannot vibrate keeps the stored choice but offers no switch for it.
    OptionDeclaration vibration{.key = "vibrationEnabled",
                                .displayName = "ID:OPTIONS_VIBRATION_ENABLED",
                                .flags = DeviceInfo::CanVibrate() ? OPTION_EDITABLE : OPTION_HIDDEN};
    // Goes through the setter so that the player feels a sample on switching it on. The capture
    // refers to the manager itself, not to the local name, so it outlasts this method.
    vibration.validator = [&sound](const auto& value) { sound.SetVibrationEnabled(std::get<bool>(value)); };
    // Assigns the field directly: the setter would vibrate on each pass, such as when the options
    // are loaded or saved, while the option is on.
    sound.vibrationEnabled = Declare(vibration, sound.vibrationEnabled, false);
}

void OptionTable::Saving() {
    Section("ID:OPTIONS_SAVE");
    Row("autoSave", &V::autoSave, "ID:OPTIONS_AUTOSAVE");
    // The lower bound of 1 also holds for stored values: a 0 in the preferences reads as 1.
    Slider("autoSaveMatchesFrequency2", &V::autoSaveMatchesFrequency, 1, 10, "ID:OPTIONS_AUTOSAVE_MATCHES_FREQUENCY");
    Row("autoSaveWarnOnError", &V::autoSaveWarnOnError, "ID:OPTIONS_AUTOSAVE_WARNONERROR");
    Row("autoSaveOnPause", &V::autoSaveOnPause, "ID:OPTIONS_AUTOSAVE_ON_PAUSE");
}

void OptionTable::Matches() {
    Section("ID:OPTIONS_MATCH");
    Slider("numAvailablePlayersMax", &V::numAvailablePlayersMax, 7, 50, "ID:OPTIONS_AVAILABLE_PLAYERS");
    Row("substitutionsAtHalfTime", &V::substitutionsAtHalfTime, "ID:OPTIONS_SUBSTITUTIONS_AT_HALFTIME");
    Slider("matchDuration", &V::matchDuration, 20, 90, "ID:OPTIONS_MATCH_DURATION");
    Row("showMatchResume", &V::showMatchResume, "ID:OPTIONS_SHOW_MATCH_RESUME");

    Section("ID:MATCH_SPEEDS");
    Slider("matchSpeedHuman", &V::matchSpeedHuman, 1, 30, "ID:OPTIONS_MATCH_SPEED_HUMAN");
    Slider("matchSpeedNoHuman", &V::matchSpeedNoHuman, 1, 30, "ID:OPTIONS_MATCH_SPEED_NO_HUMAN");
    Slider("matchSpeedSimulation", &V::matchSpeedSimulation, 1, 50, "ID:OPTIONS_MATCH_SPEED_SIMULATION");

    Section("ID:OPTIONS_PENALTY_SHOOTOUT");
    Row("penaltiesEnabled", &V::penaltiesShootoutEnabled, "ID:OPTIONS_PENALTIS_SHOOTOUT_ENABLED");
    Row("penaltiesAlwaysViewShootout", &V::penaltiesShootoutAlwaysView, "ID:OPTIONS_PENALTIS_ALWAYSVIEW_ENABLED");
    // Repeats the section title to add a subsection. EnterSection finds the section already open
    // and starts just the subsection.
    Section("ID:OPTIONS_PENALTY_SHOOTOUT", "ID:OPTIONS_PENALTY_SHOOTOUT_SPEED");
    Slider("penaltiesShootoutSpeedPresent", &V::penaltiesShootoutSpeedPresent, 1, 10,
           "ID:OPTIONS_PENALTY_SHOOTOUT_PRESENT");
    Slider("penaltiesShootoutSpeedNotPresent", &V::penaltiesShootoutSpeedNotPresent, 1, 10,
           "ID:OPTIONS_PENALTY_SHOOTOUT_NOT_PRESENT");
    Slider("penaltiesShootoutSpeedSimulation", &V::penaltiesShootoutSpeedSimulation, 1, 10,
           "ID:OPTIONS_PENALTY_SHOOTOUT_SIMULATION");
}

void OptionTable::Divisions() {
    // Nothing here has a label, so the titles left over from Matches do not matter and no rows
    // appear. The index is part of the first two keys, so reordering the competition types would
    // hand stored bounds to the wrong type.
    for (std::size_t type = 0; type < COMPETITION_TYPE_KEYS.size(); ++type) {
        int& fewest = options.numDivisionsLeagueMin[type];
        int& most = options.numDivisionsLeagueMax[type];
        int& size = options.lastChoiceTeamsPerDivision[type];
        fewest = Declare(Bounded(fmt::format("numDivisionsMin-{0}", type), 2, 4), fewest,
                         DEFAULTS.numDivisionsLeagueMin[type]);
        // The lower bound is the minimum settled just above, so this must come second. With fewest
        // at 3, a stored maximum of 2 reads as 3, which keeps the range from turning upside down.
        most = Declare(Bounded(fmt::format("numDivisionsMax-{0}", type), fewest, 10), most,
                       DEFAULTS.numDivisionsLeagueMax[type]);
        // Has no LimitedInt, so the stored size is taken as it is. Its key uses the spelled name
        // from the table, not the index.
        size = Declare({fmt::format("lastChoiceTeamsPerDivision {0}", COMPETITION_TYPE_KEYS[type])}, size,
                       DEFAULTS.lastChoiceTeamsPerDivision[type]);
    }
}

void OptionTable::League() {
    Section("ID:OPTIONS_LEAGUE");
    Row("playLeague", &V::playLeague, "ID:OPTIONS_PLAY_LEAGUE");
    Slider("roundsPerSeason", &V::playLeagueRoundsPerSeason, 1, 38, "ID:OPTIONS_ROUNDS_PER_SEASON");
}

void OptionTable::MatchEvents() {
    Section("ID:OPTIONS_MATCH_EVENTS");
    Slider("goalFrequency", &V::goalFrequency, 0, 10, "ID:OPTIONS_GOAL_FREQUENCY");
    Slider("penaltyFrequency", &V::penaltyFrequency, 0, 20, "ID:OPTIONS_PENALTY_FREQUENCY");
    Slider("injuryFrequency", &V::injuryFrequency, 0, 20, "ID:OPTIONS_INJURY_FREQUENCY");
    // Three rows in this section share this label. The key is the row's id and tells them apart,
    // so it must stay unique.
    Row("injuryOnlyIfCoachHuman", &V::injuryOnlyIfCoachHuman, "ID:OPTIONS_ONLY_IF_COACH_HUMAN");
    Slider("yellowCardFrequency-test3", &V::yellowCardFrequency, 0, 20, "ID:OPTIONS_YELLOW_CARD_FREQUENCY");
    Row("yellowCardOnlyIfCoachHuman", &V::yellowCardOnlyIfCoachHuman, "ID:OPTIONS_ONLY_IF_COACH_HUMAN");
    Slider("redCardFrequency-test3", &V::redCardFrequency, 0, 20, "ID:OPTIONS_RED_CARD_FREQUENCY");
    Row("redCardOnlyIfCoachHuman", &V::redCardOnlyIfCoachHuman, "ID:OPTIONS_ONLY_IF_COACH_HUMAN");
}

void OptionTable::Coaches() {
    Section("ID:OPTIONS_COACHES");
    Row("fireCoaches", &V::fireCoaches, "ID:OPTIONS_FIRE_COACHES");
    Row("maxInvitaionsPerMatch", &V::maxInvitaionsPerMatch, "ID:OPTIONS_INVITAIONS_LIMIT_PER_MATCH");
    Section("ID:OPTIONS_COACHES", "ID:OPTIONS_MATCHES_TO_FIRE_COACH");
    // Zero is within the bounds here, so code that uses these two values must cope with it.
    Slider("matchesToFireCoachHuman", &V::matchesToFireCoachHuman, 0, 20, "ID:OPTIONS_COACHES_HUMAN");
    Slider("matchesToFireCoachComputer", &V::matchesToFireCoachComputer, 0, 20, "ID:OPTIONS_COACHES_COMPUTER");
}

void OptionTable::Developer() {
    Section("ID:OPTIONS_DEVELOPER");
    Row("allCoachesHuman", &V::allCoachesHuman, "ID:OPTIONS_ALL_COACHES_HUMAN");
    // Without a row, its place between the others does not show in the form.
    Hidden("repeatSameCalendarDay", &V::repeatSameCalendarDay);
    Row("allListsMaxSize", &V::allListsMaxSize, "ID:OPTIONS_ALL_LISTS_MAX_SIZE");
    Row("humanCoachSuperPower", &V::humanCoachSuperPower, "ID:OPTIONS_HUMAN_SUPER_POWER");
    Row("hugeTestFreeSpaceRequired", &V::hugeTestFreeSpaceRequired, "ID:OPTIONS_HUGE_FREE_SPACE_REQUIRED");
}

void OptionTable::Online() {
    // Unlabelled sliders: no row appears, but the bounds still clamp what is read. A stored 500
    // becomes 200.
    Slider("rankingLimitRecords", &V::rankingLimitRecords, 0, 200);
    Slider("retrieveInfoInterval", &V::retrieveInfoInterval, 0, 1440);
    Hidden("lastGameCoachGuids", &V::lastGameCoachGuids);
    Hidden("allRecordedCoachNames", &V::allRecordedCoachNames);
    // ReadOptions matches these guids with the stored passwords, so the read pass must fill them
    // first.
    Hidden("allRecordedCoachGuids", &V::allRecordedCoachGuids);
    Hidden("allRecordedCoachEmails", &V::allRecordedCoachEmails);
    Hidden("followGuidsToSendToServer", &V::followGuidsToSendToServer);
    Hidden("unfollowGuidsToSendToServer", &V::unfollowGuidsToSendToServer);
    Hidden("retrieveInfoLastTimestamp", &V::retrieveInfoLastTimestamp);
    for (const auto server : EnumValues<V::ZubafonServer>()) {
        // Worked out anew in each round, since an earlier round may have switched the server. It
        // serves as the default too, so when no choice is stored the present server stays.
        const bool isCurrent = options.zubafonServer == server;
        if (Declare({fmt::format("useZubafonServer{0}", EnumName(server))}, isCurrent, isCurrent)) {
            options.zubafonServer = server;
        }
    }
    Hidden("mainMenuInfoTextCaption", &V::mainMenuInfoTextCaption);
    Hidden("mainMenuInfoTextLink", &V::mainMenuInfoTextLink);
}

}  // namespace

// Runs the whole table once in the pass's mode, the shared path behind ReadOptions, SaveOptions
// and ParametersSaved. The order of the calls is the order of the form; the language, crash report
// and bug report options join after the table's own.
void ZubafonOptions::ManageOptions(const OptionPass& pass) {
    OptionTable table(*this, pass);
    table.Files();
    table.Simulation();
    table.Game();
    table.Orientation();
    table.Sounds();
    table.Saving();
    table.Matches();
    table.Divisions();
    table.League();
    table.MatchEvents();
    table.Coaches();
    table.Developer();
    table.Online();
    LanguageController::instance->ManageActiveLanguage(pass);
    manageCrashReports.Raise(pass);
    manageBugReport.Raise(pass);
    // Passes over the preferences carry no form; with one, the last section is still open here and
    // has to be closed.
    if (pass.list) {
        pass.list->EndSection();
    }
}
