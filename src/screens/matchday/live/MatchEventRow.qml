// A line of a match summary: the minute in the middle, and what happened on the side of the club it happened to.
import QtQuick
import Zubafon

RowBase {
    id: root

    ZubLabel {
        id: minute
        anchors.centerIn: parent
        width: Theme.goalsWidth
        labelStyle: "Caption"
        horizontalAlignment: Text.AlignHCenter
        text: row.eventTime
    }
    Item {
        x: row.isHome ? Theme.gap : minute.x + minute.width
        width: minute.x - Theme.gap
        height: root.height
        LayoutMirroring.enabled: row.isHome
        LayoutMirroring.childrenInherit: true

        Crest { id: icon; anchors { left: parent.left; verticalCenter: parent.verticalCenter } size: Theme.smallIconSize; sprite: row.eventIcon }
        ZubLabel {
            anchors { left: icon.right; leftMargin: Theme.smallGap; right: parent.right; verticalCenter: parent.verticalCenter }
            font.pixelSize: Theme.matchEventText
            horizontalAlignment: Text.AlignLeft
            text: row.playerName
        }
    }
    ZubLabel {
        x: row.isHome ? minute.x + minute.width : minute.x - width
        anchors.verticalCenter: parent.verticalCenter
        labelStyle: "Plate"
        text: row.score
    }
}
