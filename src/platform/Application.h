#pragma once

#include <memory>
#include <string>

#include "platform/Files.h"
#include "platform/Instance.h"
#include "platform/Signal.h"

enum class ScreenOrientation { AutoRotation, Portrait, LandscapeLeft, LandscapeRight };

/// The running program as the device sees it: its folders, whether it is in the foreground, how its screen is turned
/// and its end. The window reports to it and follows it.
class Application : public Instance<Application> {
public:
    explicit Application(AppFolders folders) : folders(std::move(folders)) {}

    /// The game version, such as "1.0.0".
    static std::string Version();

    void Quit() const { quitRequested.Raise(); }
    /// The player has closed the window. Whoever listens to `closeRequested` decides whether the game ends; without
    /// a listener it does.
    void CloseRequested() const {
        if (closeRequested.HasListeners()) {
            closeRequested.Raise();
        } else {
            Quit();
        }
    }

    bool IsPaused() const { return paused; }
    void SetPaused(bool isPaused);
    /// Frames stand still while the game is in the background, unless it may run there or has work that must go on.
    bool FramesRun() const { return !paused || runInBackground || workGoingOn > 0; }
    /// While the result lives, the frames go on in the background as well: for work that must neither wait for the
    /// player's return nor be done at once, such as the saving of his clubs. It must not outlive the application.
    [[nodiscard]] std::shared_ptr<void> KeepFramesRunning();

    ScreenOrientation Orientation() const { return orientation; }
    void SetOrientation(ScreenOrientation newOrientation);

    const AppFolders folders;
    bool runInBackground = false;
    Signal<> quitRequested;
    Signal<> closeRequested;
    Signal<bool> pauseChanged;
    Signal<ScreenOrientation> orientationChanged;

private:
    bool paused = false;
    int workGoingOn = 0;
    ScreenOrientation orientation = ScreenOrientation::AutoRotation;
};
