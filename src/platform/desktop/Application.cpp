/*
 * Holds the application's pause and orientation state and raises a signal only when a value really
 * changes.
 */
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

std::shared_ptr<void> Application::KeepFramesRunning() {
    ++workGoingOn;
    // Owns no object: the deleter lowers the count when the last copy goes, so the application
    // must outlive the handle.
    return {this, [](Application* application) { --application->workGoingOn; }};
}

void Application::SetOrientation(ScreenOrientation newOrientation) {
    if (std::exchange(orientation, newOrientation) != newOrientation) {
        orientationChanged.Raise(orientation);
    }
}
