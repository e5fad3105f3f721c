#include "app/Zubafon.h"

#include "services/Services.h"
#include "ui/UserInterface.h"

/// In the order they are built; they end in the opposite order, so screens go before what they show.
struct Zubafon::Parts {
    explicit Parts(const AppFolders& folders) : services(folders) {}

    Services services;
    UserInterface ui;
    std::vector<Subscription> subscriptions;
};

Zubafon::Zubafon(const AppFolders& folders) : parts(std::make_unique<Parts>(folders)) {
    parts->ui.window.show();
}

Zubafon::~Zubafon() {
    parts->services.scenes.routines.StopAll();
}

void Zubafon::Start() {
    parts->ui.screens.ShowMainMenu();
}
