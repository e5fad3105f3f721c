// A share from 0 to 1 as a filled track: morale, progress.
import QtQuick
import QtQuick.Layouts
import Zubafon

Rectangle {
    id: root

    property real value
    property alias fillColor: fill.color

    Layout.fillWidth: true
    implicitWidth: 180
    implicitHeight: Theme.barHeight
    radius: height / 2
    color: Theme.track

    Rectangle {
        id: fill
        width: root.width * Math.max(0, Math.min(1, root.value))
        height: root.height
        radius: root.radius
        color: Theme.accent
    }
}
