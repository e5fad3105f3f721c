// An on/off switch at the end of its text.
import QtQuick
import Zubafon

Choice {
    id: root

    markWidth: Theme.markSize * 2
    markLeads: false
    Accessible.role: Accessible.CheckBox

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        x: root.markX
        width: root.markWidth
        height: Theme.markSize + 6
        radius: height / 2
        color: root.checked ? Theme.accent : Theme.track

        Rectangle {
            x: root.checked ? parent.width - width - y : y
            y: 6
            width: parent.height - 2 * y
            height: width
            radius: width / 2
            color: root.checked ? Theme.onAccent : Theme.quiet
        }
    }
}
