#include <algorithm>

#include <QGuiApplication>

#include "app/Zubafon.h"
#include "app/ZubafonStart.h"
#include "editor/files/IntentReceiver.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/desktop/AudioOutput.h"
#include "platform/desktop/EndSignals.h"
#include "platform/desktop/FramePump.h"
#include "platform/desktop/QtText.h"
#include "platform/desktop/ShaderCache.h"
#include "platform/desktop/SingleCopy.h"
#include "ui/quick/GameWindow.h"
#include "ui/quick/Templates.h"

namespace {

void ComeToFront(QWindow& window) {
    if (window.windowStates().testFlag(Qt::WindowMinimized)) {
        window.showNormal();
    }
    window.raise();
    window.requestActivate();
}

}  // namespace

int main(int argc, char** argv) {
    // Before anything reads the environment on another thread, and before the driver is loaded.
    const std::optional<std::string> shaderCache = ShaderCache::TurnOffWithoutRoom();
    // Before any thread exists, so that every thread holds the system's requests to end.
    EndSignals endSignals;
    // Qt takes its own options out of the arguments.
    const QGuiApplication qt(argc, argv);
    QGuiApplication::setApplicationName("zubafon");
    QGuiApplication::setDesktopFileName("zubafon");
    QGuiApplication::setApplicationVersion(ToQt(Application::Version()));
    const Subscription console = Log::PrintToConsole(Log::Level::Warning);
    if (shaderCache) {
        Log::Warning("{0}", *shaderCache);
    }

    const AppFolders folders = AppFolders::OfUser();
    // A file's name is the bytes that the system gives, whatever they encode, so they are kept as they are.
    StartFiles teamFiles = StartFiles::Of({argv + std::min(argc, 1), argv + argc});
    SingleCopy copy(folders.data);
    if (const std::optional<int> leave = TakeTheFolder(copy, teamFiles, folders)) {
        return *leave;
    }

    // The system's request to end, as at a logout, is taken as going to the background for good: what a pause keeps is
    // kept (the options, and at the hub the career when the player has asked for that), and the game then ends as a
    // quit does, which saves the clubs. Nobody is asked.
    const Subscription endRequests = endSignals.Follow([] {
        if (Application::instance) {
            Application::instance->SetPaused(true);
            Application::instance->Quit();
        }
    });
    try {
        Zubafon game(folders);
        // A start while the game ends waits for the folder and becomes the next copy, instead of handing its files to
        // a window that is going away.
        const Subscription quitting = Application::instance->quitRequested.Subscribe([&qt, &copy] {
            copy.StopReceiving();
            QMetaObject::invokeMethod(qt.instance(), [] { QGuiApplication::exit(); }, Qt::QueuedConnection);
        });
        const auto firstFrameOnly = static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection);
        QObject::connect(
            GameWindow::instance, &QQuickWindow::frameSwapped, GameWindow::instance,
            [] { Templates::instance->CompileInBackground(); }, firstFrameOnly);
        const FramePump pump;
        AudioOutput audio;
        IntentReceiver::instance->Receive(std::move(teamFiles.files), 0, teamFiles.streams);
        copy.OnHandedOver([](SingleCopy::HandOver handOver) {
            ComeToFront(*GameWindow::instance);
            IntentReceiver::instance->ReceiveHandedOver(std::move(handOver.files), handOver.leftOut, handOver.streams,
                                                        std::move(handOver.tooLong));
        });
        game.Start();
        const int status = QGuiApplication::exec();
        copy.StopReceiving();
        return status;
    } catch (const std::exception& failure) {
        Log::Error("The game could not start: {0}", failure.what());
        return EXIT_FAILURE;
    }
}
