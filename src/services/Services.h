#pragma once

#include "platform/Application.h"
#include "platform/Audio.h"
#include "platform/CredentialStore.h"
#include "platform/FrameClock.h"
#include "platform/Preferences.h"
#include "platform/SceneManager.h"
#include "platform/Settings.h"
#include "services/ConfigManager.h"
#include "services/GameEvent.h"
#include "services/LanguageController.h"
#include "services/SoundManager.h"
#include "services/ZubafonOptions.h"

/// What the whole game stands on, in the order it is built. When the constructor returns, the texts and the style
/// table are loaded and the options read. The game, every test and every benchmark has exactly one.
struct Services {
    explicit Services(const AppFolders& folders);

    Application application;
    FrameClock clock;
    Settings settings;
    Preferences preferences;
    CredentialStore credentials;
    AudioMixer mixer;
    OnBannerAdToggle bannerAdToggle;
    LanguageController language;
    ConfigManager style;
    SoundManager sound;
    ZubafonOptions options;
    SceneManager scenes;

private:
    std::vector<Subscription> subscriptions;
};
