#include "app/ZubafonStartProblem.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>

#include "platform/Log.h"

namespace {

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
            text: "The game cannot start."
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
            implicitWidth: 96
            implicitHeight: 36
            radius: 4
            color: area.pressed ? "#d0d0d0" : "#e2e2e2"
            border.color: "#a0a0a0"
            focus: true
            Keys.onReturnPressed: Qt.quit()
            Keys.onEscapePressed: Qt.quit()

            Text {
                anchors.centerIn: parent
                text: "OK"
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
