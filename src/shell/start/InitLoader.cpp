#include "shell/start/InitLoader.h"

#include "platform/SceneManager.h"

namespace {

constexpr double FIRST_SCENE_SECONDS = 0.1;

}  // namespace

Routine InitLoader::LoadMainScene() {
    co_await Seconds(FIRST_SCENE_SECONDS);
    SceneManager::instance->LoadScene("_Main");
}
