#include <QGuiApplication>

#include "app/Zubafon.h"
#include "app/ZubafonStartProblem.h"
#include "editor/files/IntentReceiver.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/desktop/AudioOutput.h"
#include "platform/desktop/EndSignals.h"
#include "platform/desktop/FramePump.h"
#include "platform/desktop/QtText.h"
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
    const QGuiApplication qt(argc, argv);
    QGuiApplication::setApplicationName("zubafon");
    QGuiApplication::setDesktopFileName("zubafon");
    QGuiApplication::setApplicationVersion(ToQt(Application::Version()));
    const Subscription console = Log::PrintToConsole(Log::Level::Warning);

    const AppFolders folders = AppFolders::OfUser();
    std::vector<Path> teamFiles;
    for (const QString& teamFile : QGuiApplication::arguments().sliced(1)) {
        teamFiles.emplace_back(teamFile.toStdString());
    }
    SingleCopy copy(folders.data);
    switch (copy.RunOrHandOver(teamFiles)) {
        case SingleCopy::Outcome::HandedOver:
            return EXIT_SUCCESS;
        case SingleCopy::Outcome::Failed:
            ShowStartProblem(copy.Problem());
            return EXIT_FAILURE;
        case SingleCopy::Outcome::Running:
            break;
    }

    // The system's request to end, as at a logout, is taken as going to the background for good: what a pause keeps is
    // kept (the options, and at the hub the career when the player has asked for that), and the game then ends as a
    // quit does, which saves the clubs. Nobody is asked.
    const EndSignals endSignals([] {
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
        IntentReceiver::instance->Receive(std::move(teamFiles));
        copy.OnHandedOver([](SingleCopy::HandOver handOver) {
            ComeToFront(*GameWindow::instance);
            IntentReceiver::instance->ReceiveHandedOver(std::move(handOver.files), handOver.leftOut);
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
