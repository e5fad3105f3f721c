/*
 * Sets up the main menu, greets the player once the menu can be seen, and answers its buttons.
 * Initialize connects the buttons and draws the current state before it starts two separate
 * routines, one for the news and one for the greeting. The greeting checks the database first and
 * ends there if it is incomplete. The flags in OncePerRun belong to the caller, so they last when
 * the menu is made again and keep the duplicate search and the startup warnings from repeating.
 */
#include "shell/menu/MenuManager.h"

#include "editor/files/IntentReceiver.h"
#include "editor/import/DuplicateTeamsCleaner.h"
#include "engine/DataManager.h"
#include "model/database/LoadAndSavingTeams.h"
#include "online/ZubCrash.h"
#include "platform/Analytics.h"
#include "platform/Application.h"
#include "platform/Keyboard.h"
#include "platform/Preferences.h"
#include "platform/Text.h"
#include "services/GameVersion.h"
#include "services/LanguageController.h"
#include "services/ListOfParameters.h"
#include "services/SoundManager.h"
#include "services/ZubafonOptions.h"
#include "services/util/Device.h"
#include "shell/start/SplashscreenManager.h"
#include "ui/ScreenController.h"
#include "ui/ViewStack.h"
#include "ui/dialogs/DialogPopUpView.h"

void MenuManager::Initialize(OncePerRun& run) {
    Screens().SetAlpha(0);
    ConnectButtons();
    ResetView();
    DataManager::instance->properties.Reset();
    routines.Start(RetrieveInfo(false));
    // The routine keeps a reference to run across its waits, so the caller's object has to live
    // longer than the routine.
    routines.Start(GreetOnceShown(run));
}

// After a start the menu is made beneath the splash, which hides it until the splash has faded away; and the search
// for duplicates takes a while, so the menu is drawn first.
Routine MenuManager::GreetOnceShown(OncePerRun& run) {
    co_await Until([] { return !ViewStack::instance->Find<SplashscreenManager>(); });
    co_await UntilDrawn();
    SoundManager::instance->PlayMusic(Sound::MenuMusic);
    // Set before the database check, so it is true even if the greeting ends there.
    hasGreeted = true;
    if (!DatabaseIsOk()) {
        co_return;
    }
    // The file check comes first: if it returns true, alreadyCheckedDuplicates is left untouched
    // and the search waits for a later menu. Otherwise the flag is set as it is read, so the
    // search runs once.
    if (!IntentReceiver::instance->CheckFileOpen() && !std::exchange(run.alreadyCheckedDuplicates, true)) {
        DuplicateTeamsCleaner::CheckAndAsk(false, {}, false);
    }
    // A bad database returns before this point and leaves isFirstShow true.
    if (std::exchange(run.isFirstShow, false)) {
        ShowStartupWarnings();
    }
    LoadAndSavingTeams::instance->ShowStartUpErrors();
}

void MenuManager::ConnectButtons() {
    Set({{"PlayPressed", [this] { PlayPressed(); }},
         {"RankingPressed", [] { RankingPressed(); }},
         {"OptionsPressed", [this] { OptionsPressed(); }},
         {"LanguagePressed", [] { LanguagePressed(); }},
         {"EditorPressed", [] { EditorPressed(); }},
         {"UpdatesPressed", [] { Screens().ShowUpdatesView(); }},
         {"AboutPressed", [] { Screens().ShowAboutView(); }},
         {"ExitPressed", [] { ExitPressed(); }},
         {"LogoImagePressing", [this] { LogoImagePressing(); }},
         {"LogoImageExit", [this] { LogoImageExit(); }},
         {"LogoImagePressed", [this] { LogoImagePressed(); }}});
}

void MenuManager::ResetView() {
    UpdateVisualComponents();
    UpdateRetrieveInfoText();
    // Taps counted before a reset do not add up with later ones: after four taps and a reset, five
    // more are needed.
    logoPressedCount = 0;
}

void MenuManager::UpdateVisualComponents() {
    const ZubafonOptions& options = *ZubafonOptions::instance;
    Set({{"coachUnion", options.extras.coachUnion},
         {"sponsorship", options.extras.sponsorship},
         {"editorBadge", LoadAndSavingTeams::instance->ShowAppUpdateButtonNotification() ? "1" : ""}});
}

bool MenuManager::DatabaseIsOk() {
    const LoadAndSavingTeams& store = *LoadAndSavingTeams::instance;
    // Teams, countries and confederations each have to be marked as saved and hold at least one
    // entry; a single failure is enough to stop the greeting.
    const bool isOk = store.teamsFactory.saved && !store.teamsFactory.AllTeams.empty() && store.countries.saved &&
                      !store.countries.allCountries.empty() && store.confederations.saved &&
                      !store.confederations.allConfederations.empty();
    if (!isOk) {
        // Quitting is handed to the pop-up as its action rather than called here, so the message
        // can be shown first.
        Screens().ShowInfoPopUp("ERROR_DATABASE", Util::QuitApplication);
    }
    return isOk;
}

void MenuManager::ShowStartupWarnings() {
    if (Preferences::instance->WasDamaged()) {
        Screens().ShowInfoPopUp("ERROR_INTERNAL", "OPTIONS_READ_ERROR");
    }
    // The version is part of the key, so a release has a warning only if its translations define
    // one. Version 1.2b would look for STARTUP_WARNING_TEXT_1.2B.
    const std::string key = Text::ToUpper("STARTUP_WARNING_TEXT_" + Application::Version());
    if (LanguageController::instance->Translations().contains(key)) {
        Screens().ShowScrollableTextView("STARTUP_WARNING_TITLE", key);
    }
}

void MenuManager::PlayPressed() {
    Analytics::CustomEvent("PlayPressed", {{"Version", GetGameVersion()},
                                           {"ActiveLanguage", LanguageController::instance->activeLanguage}});
    // Only with saved games is there a choice between continuing and starting anew; without them
    // the new game opens directly.
    if (DataManager::HasSavedGames()) {
        Screens().ShowDialogPopUp("MENU_PLAYBUTTON", "MENU_PLAYTEXT", ContinuePressed,
                                  WhileOpen([this] { NewGamePressed(); }));
    } else {
        NewGamePressed();
    }
    // Asked after the play screens have been requested. The flag is set only when the parameter
    // editor returns its list, so until then each press of Play asks again.
    if (!ZubCrash::instance->hasAskedSendPermission) {
        AskSendPermission();
    }
}

void MenuManager::NewGamePressed() {
    Screens().ShowLeaguesPopUp(this);
}

void MenuManager::ContinuePressed() {
    Screens().ShowSaveLoadView(false, {}, {});
}

void MenuManager::AskSendPermission() {
    const auto list = std::make_shared<ListOfParameters>();
    // Fills the list with the parameters to show; ParameterEditorDefaultReturn passes the edited
    // list back through the same method with ReadParameter.
    ZubCrash::instance->ManageOptions({Util::ManageOption::CreateParameter, list.get()});
    Screens().ShowParameterEditor("ID:OPTIONS_TITLE", list, ParameterEditorDefaultReturn, true, GridViewMode::Normal,
                                  true);
}

void MenuManager::ParameterEditorDefaultReturn(ListOfParameters& list) {
    ZubCrash& zubCrash = *ZubCrash::instance;
    zubCrash.ManageOptions({Util::ManageOption::ReadParameter, &list});
    zubCrash.hasAskedSendPermission = true;
    // Saving comes last, once the answers have been read and the question is marked as asked.
    ZubafonOptions::instance->SaveOptions();
}

void MenuManager::RankingPressed() {
    Screens().ShowRankingView(true, true, Keyboard::IsShiftHeld(), {}, {});
}

void MenuManager::OptionsPressed() {
    // The options hold the extras that decide what the menu shows, so it is refreshed through this
    // callback.
    Screens().ShowOptionsView(WhileOpen([this] { UpdateVisualComponents(); }));
}

void MenuManager::LanguagePressed() {
    Screens().SelectLanguage([](const std::string& code) { DataManager::instance->SetLanguage(code); },
                             LanguageController::instance->languagesSupported);
}

void MenuManager::EditorPressed() {
    DataManager::instance->ClearData();
    Screens().ShowEditTeamsView();
}

void MenuManager::ExitPressed() {
    constexpr auto FLAG = ZubafonOptions::Flags::confirmQuit;
    // The check box and the exit action share this value, so the state stored is the one at the
    // moment of confirming. Cancelling has no action and leaves the stored flag as it was.
    const auto confirmQuit = std::make_shared<BooleanObj>(BooleanObj{ZubafonOptions::GetFlag(FLAG, true)});
    const auto exitConfirmed = [confirmQuit] {
        ZubafonOptions::SetFlag(FLAG, confirmQuit->value);
        Util::QuitApplication();
    };
    if (confirmQuit->value) {
        Screens().ShowDialogPopUpCheckBox(Translate("MENU_EXIT"), Translate("MENU_QUITCONFIRM"),
                                          ZubafonOptions::GetFlagText(FLAG), exitConfirmed, {}, confirmQuit);
    } else {
        // The question is switched off, so the same action runs at once, storing the flag
        // unchanged before it quits.
        exitConfirmed();
    }
}
