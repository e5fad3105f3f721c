// Rounds off the top or bottom corners of what lies beneath, by painting over them in the colour behind.
import QtQuick
import Zubafon

Item {
    id: root

    property bool atBottom: false
    property color color

    width: parent.width
    height: Theme.radius
    clip: true

    Rectangle {
        x: -Theme.radius
        y: root.atBottom ? -2 * Theme.radius : -Theme.radius
        width: root.width + 2 * Theme.radius
        height: 4 * Theme.radius
        radius: 2 * Theme.radius
        color: "transparent"
        border { width: Theme.radius; color: root.color; pixelAligned: false }
    }
}
