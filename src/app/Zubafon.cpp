/*
 * Builds the game's layers inside `Parts` and ties each scene name to what opens when that scene
 * loads. The constructor registers the scenes and subscriptions and shows the window, but loads
 * nothing; `Start()` then loads "Init", whose routine leads on. Opening "Game" creates the season
 * loop, and the next unloading of a scene destroys it. The handlers capture `this` or references
 * into `Parts`, so they rely on `parts` staying whole until the destructor has stopped the
 * routines.
 */
#include "app/Zubafon.h"

#include "editor/files/IntentReceiver.h"
#include "editor/import/ImportFlow.h"
#include "engine/DataManager.h"
#include "engine/GameManager.h"
#include "model/database/LoadAndSavingTeams.h"
#include "online/OnlineServices.h"
#include "platform/Application.h"
#include "platform/LocalNotifications.h"
#include "platform/Memory.h"
#include "services/Services.h"
#include "services/ZubafonOptions.h"
#include "shell/OnlineViews.h"
#include "shell/menu/MenuManager.h"
#include "shell/menu/WindowClose.h"
#include "shell/report/BugReportView.h"
#include "shell/start/InitLoader.h"
#include "shell/start/SplashscreenManager.h"
#include "ui/UserInterface.h"
#include "ui/ViewStack.h"

namespace {

/// What the screens show. It starts before them, so the world has its new names when they follow a change of language.
struct GameData {
    // `Start()` is called in the body, when all the members below are built, so the data can rely
    // on the store and the online services being there.
    GameData(const Path& dataFolder, DbTeams builtInTeams) : store(dataFolder, std::move(builtInTeams)) {
        data.Start();
    }

    OnlineServices online;
    LoadAndSavingTeams store;
    ImportFlow importFlow;
    IntentReceiver receiver;
    DataManager data;
};

}  // namespace

/// In the order they are built; they end in the opposite order, so screens go before what they show.
struct Zubafon::Parts {
    // Members are built in the order of their declaration, so `builtInTeams()` is called only
    // after the services and notifications exist.
    Parts(const AppFolders& folders, const TeamsSource& builtInTeams)
        : services(folders), gameData(folders.data, builtInTeams()) {}

    Services services;
    LocalNotifications notifications;
    GameData gameData;
    UserInterface ui;
    OnlineViews onlineViews;
    MenuManager::OncePerRun menuRun;
    std::unique_ptr<GameManager> seasonLoop;  ///< While the scene is "Game".
    // Declared last and so destroyed first, before the views and services that the handlers use.
    std::vector<Subscription> subscriptions;
};

Zubafon::Zubafon(const AppFolders& folders) : Zubafon(folders, LoadAndSavingTeams::BuiltInTeams) {}

Zubafon::Zubafon(const AppFolders& folders, const TeamsSource& builtInTeams)
    : parts(std::make_unique<Parts>(folders, builtInTeams)) {
    Memory::FreeEachPieceAtOnce();
    RegisterScenes();
    parts->subscriptions.push_back(ZubafonOptions::instance->manageBugReport.Subscribe(BugReportView::ManageOption));
    parts->subscriptions.push_back(Application::instance->closeRequested.Subscribe(WindowClose::Ask));
    parts->ui.window.show();
}

Zubafon::~Zubafon() {
    // This runs while all the parts still exist. Routines left to run could otherwise resume
    // during the teardown and touch members that are already gone.
    parts->services.scenes.routines.StopAll();
    parts->gameData.store.routines.StopAll();
}

void Zubafon::Start() {
    parts->services.scenes.LoadScene("Init");
}

void Zubafon::RegisterScenes() {
    SceneManager& scenes = parts->services.scenes;
    // Resetting does nothing when no loop exists, so this needs no check of which scene is being
    // left.
    parts->subscriptions.push_back(scenes.unloading.Subscribe([this] { parts->seasonLoop.reset(); }));
    scenes.Register("Init", [&scenes] { scenes.routines.Start(InitLoader::LoadMainScene()); });
    scenes.Register("_Main", [] { ZubView::Open<SplashscreenManager>(); });
    scenes.Register("Menu20", [this] {
        const ViewPointer<MenuManager> menu = ZubView::Open<MenuManager>(parts->menuRun);
        // When the splash screen is still open, the new menu goes beneath it and does not cover
        // it.
        if (ViewStack::instance->Find<SplashscreenManager>()) {
            menu->MoveToBottom();
        }
    });
    scenes.Register("Game", [this] {
        // The screens turn transparent before the loop starts, so nothing it opens is seen at
        // once. The loop is stored before its `Start()`, so `seasonLoop` is already set while that
        // runs.
        parts->ui.screens.SetAlpha(0);
        parts->seasonLoop = std::make_unique<GameManager>();
        parts->seasonLoop->Start();
    });
}
