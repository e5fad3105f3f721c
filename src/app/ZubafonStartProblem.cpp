/*
 * Shows a small QML window with a message, before the game has any window of its own, and runs a
 * Qt event loop until it is over. Both public functions go through `Show`, which differs for them
 * in where the message comes from and in what happens when no window can be made. A timer asks for
 * the current message again and updates the window through context properties. The result tells
 * the two endings apart: true when the message source gave nothing more, false when the player
 * closed the window.
 */
#include "app/ZubafonStartProblem.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QThread>
#include <QTimer>

#include "platform/Log.h"

namespace {

// Used both by the timer of the window and by the sleep that replaces it when there is no window.
constexpr int LOOK_AGAIN_MILLISECONDS = 100;

// `heading`, `problem` and `button` are context properties set by `Show`. The button, Return,
// Escape and the window's own close control all end in `Qt.quit()`. The height follows the wrapped
// text, so a long message makes a taller window.
const QByteArray WINDOW = R"(
import QtQuick
import QtQuick.Layouts
import QtQuick.Window

Window {
    objectName: "startProblem"
    title: "Zubafon"
    visible: true
    width: 520
    height: column.implicitHeight + 48
    color: "#f4f4f4"
    onClosing: Qt.quit()

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 24
        spacing: 16

        Text {
            Layout.fillWidth: true
            text: heading
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.bold: true
            font.pixelSize: 16
        }
        Text {
            Layout.fillWidth: true
            text: problem
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 14
        }
        Rectangle {
            objectName: "close"
            Layout.alignment: Qt.AlignRight
            implicitWidth: Math.max(96, label.implicitWidth + 32)
            implicitHeight: 36
            radius: 4
            color: area.pressed ? "#d0d0d0" : "#e2e2e2"
            border.color: "#a0a0a0"
            focus: true
            Keys.onReturnPressed: Qt.quit()
            Keys.onEscapePressed: Qt.quit()

            Text {
                id: label
                anchors.centerIn: parent
                text: button
                textFormat: Text.PlainText
                font.pixelSize: 14
            }
            MouseArea {
                id: area
                anchors.fill: parent
                onClicked: Qt.quit()
            }
        }
    }
}
)";

// `waits` matters only without a window: true keeps asking `current` until it gives nothing, false
// returns at once.
bool Show(const std::function<std::optional<StartMessage>()>& current, bool waits) {
    // Asked once before the engine is built, so a wait that is already over opens no window.
    std::optional<StartMessage> message = current();
    if (!message) {
        return true;
    }
    Log::Warning("{0} {1}", message->title, message->text);  // For those who start the game from a terminal.
    QQmlApplicationEngine engine;
    const auto show = [&engine](const StartMessage& shown) {
        engine.rootContext()->setContextProperty("heading", QString::fromStdString(shown.title));
        engine.rootContext()->setContextProperty("problem", QString::fromStdString(shown.text));
        engine.rootContext()->setContextProperty("button", QString::fromStdString(shown.button));
    };
    // The properties must exist before `loadData`, or the bindings in the QML would find no such
    // names.
    show(*message);
    bool done = false;
    QTimer again;
    again.setInterval(LOOK_AGAIN_MILLISECONDS);
    QObject::connect(&again, &QTimer::timeout, [&] {
        std::optional<StartMessage> now = current();
        if (!now) {
            done = true;
            // `exit` takes effect once control is back in the event loop. Stopping the timer first
            // makes sure that `current` is not asked again after it gave nothing.
            again.stop();
            QGuiApplication::exit(0);
        } else if (now->text != message->text || now->title != message->title) {
            // Reached only when the title or text has changed, so a long wait does not write ten
            // equal lines a second to the log.
            Log::Warning("{0} {1}", now->title, now->text);
            show(*now);
            message = std::move(now);
        }
    });
    // This way out leaves `done` false, which is how the caller learns that the player closed the
    // window.
    QObject::connect(&engine, &QQmlApplicationEngine::quit, qApp, &QGuiApplication::quit);
    // The game may come next, and must not find the end of this window taken as its own.
    const bool quitOnClose = QGuiApplication::quitOnLastWindowClosed();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    engine.loadData(WINDOW);
    if (engine.rootObjects().isEmpty()) {
        // Without a window a start that waits still waits; one that cannot start has said why in the log.
        while (!done && waits) {
            QThread::msleep(LOOK_AGAIN_MILLISECONDS);
            done = !current();
        }
    } else {
        // The timer fires only while `exec()` runs, so `current` is called on this thread and
        // never while `Show` itself is at work.
        again.start();
        QGuiApplication::exec();
    }
    QGuiApplication::setQuitOnLastWindowClosed(quitOnClose);
    return done;
}

}  // namespace

bool ShowStartWindow(const std::function<std::optional<StartMessage>()>& current) {
    return Show(current, true);
}

void ShowStartProblem(const StartMessage& message) {
    // The source gives the same message each time, so only the player can end the window. Holding
    // a reference is enough, because `Show` returns before `message` goes.
    Show([&message] { return std::optional(message); }, false);
}
