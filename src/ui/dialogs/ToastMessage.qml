import QtQuick
import Zubafon

Item {
    anchors.fill: parent

    Rectangle {
        anchors {
            horizontalCenter: parent.horizontalCenter
            bottom: view.atTop ? undefined : parent.bottom
            bottomMargin: view.fromEdge
            top: view.atTop ? parent.top : undefined
            topMargin: view.fromEdge
        }
        width: label.contentWidth + 2 * Theme.popUpPadding
        height: label.height + 2 * Theme.margin
        radius: Theme.radius
        color: Theme.text
        // Most of the fade is over early, so that a toast which follows reads clearly.
        opacity: Math.pow(view.strength, 3)

        ZubLabel {
            id: label
            objectName: "toastText"
            anchors.centerIn: parent
            width: view.limitsWidth ? Theme.toastWidth : Ui.canvasSize.width - 2 * Theme.popUpPadding
            wrap: true
            horizontalAlignment: Text.AlignHCenter
            text: view.message
            color: Theme.page
        }
    }
}
