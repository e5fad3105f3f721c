#include <QGuiApplication>

#include "app/Zubafon.h"
#include "editor/files/IntentReceiver.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/desktop/AudioOutput.h"
#include "platform/desktop/FramePump.h"
#include "platform/desktop/QtText.h"
#include "ui/quick/GameWindow.h"
#include "ui/quick/Templates.h"

int main(int argc, char** argv) {
    const QGuiApplication qt(argc, argv);
    QGuiApplication::setApplicationName("zubafon");
    QGuiApplication::setDesktopFileName("zubafon");
    QGuiApplication::setApplicationVersion(ToQt(Application::Version()));
    const Subscription console = Log::PrintToConsole(Log::Level::Warning);

    try {
        Zubafon game(AppFolders::OfUser());
        const Subscription quitting = Application::instance->quitRequested.Subscribe(
            [&qt] { QMetaObject::invokeMethod(qt.instance(), [] { QGuiApplication::exit(); }, Qt::QueuedConnection); });
        const auto firstFrameOnly = static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection);
        QObject::connect(
            GameWindow::instance, &QQuickWindow::frameSwapped, GameWindow::instance,
            [] { Templates::instance->CompileInBackground(); }, firstFrameOnly);
        const FramePump pump;
        AudioOutput audio;
        for (const QString& teamFile : QGuiApplication::arguments().sliced(1)) {
            IntentReceiver::instance->Receive(teamFile.toStdString());
        }
        game.Start();
        return QGuiApplication::exec();
    } catch (const std::exception& failure) {
        Log::Error("The game could not start: {0}", failure.what());
        return EXIT_FAILURE;
    }
}
