#include "services/Services.h"

Services::Services(const AppFolders& folders)
    : application(folders),
      settings(folders.config / "settings.ini"),
      preferences(folders.config / "preferences.json") {
    language.StartController();
    options.ReadOptions();

    // The game may be killed before it ends in good order, so the preferences are also written at quiet moments.
    const auto savePreferences = [this](auto&&...) { preferences.Save(); };
    subscriptions = {application.pauseChanged.Subscribe(savePreferences), scenes.unloading.Subscribe(savePreferences)};
}
