#include "app/ZubafonStartProblem.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>

#include "platform/Log.h"

namespace {

const QByteArray WINDOW = R"(
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

ApplicationWindow {
    objectName: "startProblem"
    title: "Zubafon"
    visible: true
    width: 480
    height: Math.max(180, column.implicitHeight + 40)
    onClosing: Qt.quit()

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 20
        spacing: 16

        Label {
            Layout.fillWidth: true
            text: "The game cannot start."
            font.bold: true
        }
        Label {
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: problem
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
        Button {
            objectName: "close"
            Layout.alignment: Qt.AlignRight
            text: "OK"
            onClicked: Qt.quit()
        }
    }
}
)";

}  // namespace

void ShowStartProblem(const std::string& problem) {
    Log::Error("The game cannot start: {0}", problem);
    QQmlApplicationEngine engine;
    engine.rootContext()->setContextProperty("problem", QString::fromStdString(problem));
    QObject::connect(&engine, &QQmlApplicationEngine::quit, qApp, &QGuiApplication::quit);
    engine.loadData(WINDOW);
    if (!engine.rootObjects().isEmpty()) {
        QGuiApplication::exec();
    }
}
