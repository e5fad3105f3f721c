#include "platform/Application.h"

#include <utility>

std::string Application::Version() {
    return ZUB_VERSION;
}

void Application::SetPaused(bool isPaused) {
    if (std::exchange(paused, isPaused) != isPaused) {
        pauseChanged.Raise(paused);
    }
}

void Application::SetOrientation(ScreenOrientation newOrientation) {
    if (std::exchange(orientation, newOrientation) != newOrientation) {
        orientationChanged.Raise(orientation);
    }
}
