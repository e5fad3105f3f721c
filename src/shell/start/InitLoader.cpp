/*
 * Starts drawing the splash pictures, waits a tenth of a second and then loads the main scene.
 */
#include "shell/start/InitLoader.h"

#include "platform/SceneManager.h"
#include "shell/start/SplashscreenManager.h"

namespace {

constexpr double FIRST_SCENE_SECONDS = 0.1;

}  // namespace

Routine InitLoader::LoadMainScene() {
    SplashscreenManager::DrawAhead();
    co_await Seconds(FIRST_SCENE_SECONDS);
    SceneManager::instance->LoadScene("_Main");
}
