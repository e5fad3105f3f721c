// One of several options that exclude each other. The screen keeps which one is checked.
import QtQuick
import Zubafon

Choice {
    id: root

    Accessible.role: Accessible.RadioButton

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        x: root.markX
        width: root.markWidth
        height: width
        radius: width / 2
        color: "transparent"
        border { width: Theme.focusWidth; color: root.checked ? Theme.accent : Theme.quiet }

        Rectangle {
            anchors.centerIn: parent
            visible: root.checked
            width: parent.width / 2
            height: width
            radius: width / 2
            color: Theme.accent
        }
    }
}
