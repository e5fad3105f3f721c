#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/Instance.h"
#include "platform/Routine.h"
#include "platform/Signal.h"

/// The big stages of the application: splash, menu, game. Loading a scene ends the screens and routines of the one
/// before and then builds the new one.
class SceneManager : public Instance<SceneManager> {
public:
    void Register(std::string name, std::function<void()> build) { scenes[std::move(name)] = std::move(build); }

    /// Takes effect at the end of the frame; of several requests in one frame the last wins.
    void LoadScene(const std::string& name);
    const std::string& ActiveScene() const { return activeScene; }

    Signal<> unloading;     ///< Raised after the old scene's routines have ended and before the new one is built.
    RoutineOwner routines;  ///< Routines that last as long as the active scene.

private:
    void LoadRequestedScene();

    std::map<std::string, std::function<void()>> scenes;
    std::string activeScene;
    std::string requestedScene;
};
