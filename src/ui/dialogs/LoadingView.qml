import QtQuick
import QtQuick.Layouts
import Zubafon

PopUp {
    maximumWidth: Theme.loadingWidth

    Spinner { Layout.alignment: Qt.AlignHCenter }
    ZubLabel { objectName: "message"; wrap: true; horizontalAlignment: Text.AlignHCenter; text: view.description }
    Bar { visible: view.progressPercentage !== ""; Layout.topMargin: Theme.gap; value: view.progress }
    ZubLabel {
        objectName: "progressPercentage"
        visible: text !== ""
        labelStyle: "Caption"
        horizontalAlignment: Text.AlignHCenter
        text: view.progressPercentage
    }
    ZubButton { objectName: "closeButton"; Layout.topMargin: Theme.gap; visible: view.canCancel; iconName: "close"; text: tr("GEN_CANCEL"); onClicked: view.BackPressed() }
}
