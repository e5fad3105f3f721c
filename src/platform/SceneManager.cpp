/*
 * Defers a scene change to the frame's end, then clears away the old scene before the new builder
 * runs.
 */
#include "platform/SceneManager.h"

#include <stdexcept>

#include "platform/FrameClock.h"

void SceneManager::LoadScene(const std::string& name) {
    if (!scenes.contains(name)) {
        throw std::invalid_argument("SceneManager::LoadScene: unknown scene " + name);
    }
    // An empty old value means that no callback is queued yet; later requests only replace the
    // name.
    if (std::exchange(requestedScene, name).empty()) {
        FrameClock::instance->AtEndOfFrame([this] { LoadRequestedScene(); });
    }
}

void SceneManager::LoadRequestedScene() {
    routines.StopAll();
    unloading.Raise();
    // Cleared before the builder runs, so that a builder may itself request a scene.
    activeScene = std::exchange(requestedScene, {});
    scenes.at(activeScene)();
}
