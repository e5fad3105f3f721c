// A line of the search form that shows a choice and opens the list of all of them.
import QtQuick
import QtQuick.Layouts
import Zubafon

Pressable {
    id: root

    property string label
    property string value

    Layout.fillWidth: true
    implicitHeight: Theme.fieldHeight
    radius: Theme.fieldRadius
    color: Theme.control
    text: label

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.smallGap }
        spacing: Theme.gap

        ZubLabel { text: root.label }
        ZubLabel { Layout.fillWidth: false; labelStyle: "Strong"; text: root.value }
        Icon { name: "chevron_right"; size: Theme.smallIconSize; color: Theme.quiet }
    }
}
