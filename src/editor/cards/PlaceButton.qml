// A country or a region that the player can change: its flag and its name.
import QtQuick
import QtQuick.Layouts
import Zubafon

Pressable {
    id: root

    property var place

    Layout.fillWidth: true
    implicitWidth: line.implicitWidth + 2 * Theme.margin
    implicitHeight: Theme.fieldHeight
    radius: Theme.fieldRadius
    color: Theme.control
    text: place.name

    RowLayout {
        id: line
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
        spacing: Theme.gap

        Flag { sprite: root.place.flag }
        ZubLabel { text: root.place.name }
        Icon { name: "expand_more"; color: Theme.quiet }
    }
}
