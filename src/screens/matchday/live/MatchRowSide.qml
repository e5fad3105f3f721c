// One club of a MatchRow: its name in its colours, a red card if it has had one, and its goals.
import QtQuick
import Zubafon

Item {
    id: root

    property var club
    // The guests' side, with the goals on the left.
    property bool mirrored: false
    property bool pressable: true
    property alias buttonName: button.objectName

    signal pressed()

    height: Theme.plateHeight
    LayoutMirroring.enabled: mirrored
    LayoutMirroring.childrenInherit: true

    Pressable {
        id: button
        anchors { left: parent.left; right: card.left }
        height: parent.height
        enabled: root.pressable
        focusPolicy: Qt.NoFocus
        radius: Theme.smallRadius
        color: root.club.color
        text: root.club.name
        onClicked: root.pressed()

        // Sets a dark club colour off from the row.
        Rectangle { anchors.fill: parent; radius: button.radius; color: "transparent"; border { width: Theme.lineWidth; color: Theme.hoverWash } }
        ZubLabel {
            anchors { fill: parent; leftMargin: Theme.smallGap; rightMargin: Theme.smallGap }
            labelStyle: "Plate"
            horizontalAlignment: Text.AlignHCenter
            text: button.text
            color: root.club.textColor
        }
    }
    Crest {
        id: card
        anchors { right: goals.left; rightMargin: Theme.smallGap / 2; verticalCenter: parent.verticalCenter }
        size: Theme.smallIconSize
        width: sprite === "" ? 0 : size
        sprite: root.club.redCard
    }
    Rectangle {
        id: goals
        anchors.right: parent.right
        width: Theme.goalsWidth - Theme.smallGap / 2
        height: parent.height
        radius: Theme.smallRadius
        color: root.club.goalsBackground

        ZubLabel {
            anchors.centerIn: parent
            labelStyle: "Heading"
            markup: true
            text: root.club.goals
            color: root.club.goalsColor
        }
    }
}
