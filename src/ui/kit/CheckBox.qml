// A tick box before its text.
import QtQuick
import Zubafon

Choice {
    id: root

    Accessible.role: Accessible.CheckBox

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        x: root.markX
        width: root.markWidth
        height: width
        radius: Theme.smallRadius
        color: root.checked ? Theme.accent : "transparent"
        border { width: root.checked ? 0 : Theme.focusWidth; color: Theme.quiet }

        Icon { anchors.centerIn: parent; visible: root.checked; name: "check"; color: Theme.onAccent }
    }
}
