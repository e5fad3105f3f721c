// A line of the search form that shows a choice and opens the list of all of them.
import QtQuick
import QtQuick.Layouts
import Zubafon

Pressable {
    id: root

    property alias label: line.label
    property alias value: line.value

    Layout.fillWidth: true
    implicitHeight: Theme.fieldHeight
    radius: Theme.fieldRadius
    color: Theme.control
    tooltip: label

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.smallGap }
        spacing: Theme.gap

        ValueLine { id: line; valueStyle: "Strong" }
        Icon { name: "chevron_right"; size: Theme.smallIconSize; color: Theme.quiet }
    }
}
