// A club's name and division on its own colours, from FillTeamPanel.
import QtQuick
import QtQuick.Layouts
import Zubafon

Rectangle {
    id: root

    required property var club
    // The width the name and the division would take in full.
    readonly property real textWidth: Math.ceil(Math.max(name.implicitWidth, division.implicitWidth)) + Theme.smallGap

    implicitHeight: Theme.twoLineRowHeight - Theme.gap
    radius: Theme.smallRadius
    color: club.color

    ColumnLayout {
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.smallGap / 2 }
        spacing: 0

        ZubLabel { id: name; labelStyle: "Plate"; text: root.club.name; color: root.club.textColor; horizontalAlignment: Text.AlignHCenter }
        ZubLabel { id: division; labelStyle: "Caption"; text: root.club.division; color: root.club.textColor; horizontalAlignment: Text.AlignHCenter }
    }
}
