// A running match, from the fields of MatchRow.h. Its last event stands at the club it concerns: under it in
// portrait, beside it in landscape.
import QtQuick
import Zubafon

RowBase {
    id: root

    property bool clubsPressable: true
    readonly property real lineY: Ui.landscape ? (height - Theme.plateHeight) / 2 : Theme.smallGap / 2 + Theme.lineWidth
    readonly property real start: spectators.width + Theme.gap
    readonly property real middle: Ui.landscape ? (width + start) / 2 : (start + width - Theme.gap) / 2
    readonly property real sideWidth: Ui.landscape ? Theme.matchSideWidth : middle - start - dash.width / 2

    signal clubPressed(bool isHome)

    // The keyboard opens the hosts' line-up, from which the guests' is one press away.
    onClicked: if (showsFocus && clubsPressable) clubPressed(true)

    ZubLabel {
        id: spectators
        y: root.lineY
        width: Theme.spectatorsWidth
        height: Theme.plateHeight
        labelStyle: "Caption"
        font.pixelSize: Theme.smallestText
        horizontalAlignment: Text.AlignRight
        text: tr("MATCHES_THOUSANDS", row.spectators)
        color: row.spectatorsColor
    }
    MatchRowSide {
        id: home
        buttonName: "homeTeam"
        x: dash.x - width
        y: root.lineY
        width: root.sideWidth
        club: row.home
        pressable: root.clubsPressable
        onPressed: root.clubPressed(true)
    }
    ZubLabel {
        id: dash
        x: root.middle - width / 2
        y: root.lineY
        width: Theme.margin
        height: Theme.plateHeight
        horizontalAlignment: Text.AlignHCenter
        text: "–"
        color: Theme.quiet
    }
    MatchRowSide {
        id: away
        buttonName: "awayTeam"
        x: dash.x + dash.width
        y: root.lineY
        width: root.sideWidth
        mirrored: true
        club: row.away
        pressable: root.clubsPressable
        onPressed: root.clubPressed(false)
    }
    Item {
        id: event

        // Only the hosts' event in landscape reads towards the middle.
        readonly property bool mirrored: Ui.landscape && row.eventIsHome

        objectName: "event"
        x: mirrored ? root.start
         : Ui.landscape ? away.x + away.width + Theme.gap
         : (row.eventIsHome ? home.x : away.x + Theme.goalsWidth) + Theme.smallGap / 2
        y: Ui.landscape ? 0 : root.lineY + Theme.plateHeight
        width: (mirrored ? home.x : root.width) - Theme.gap - x
        height: root.height - y
        LayoutMirroring.enabled: mirrored
        LayoutMirroring.childrenInherit: true

        Crest {
            id: icon
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            size: Ui.landscape ? Theme.smallIconSize : Theme.matchEventIconSize
            sprite: row.eventIcon
        }
        ZubLabel {
            anchors { left: icon.right; leftMargin: Theme.smallGap; right: parent.right; verticalCenter: parent.verticalCenter }
            labelStyle: "Caption"
            font.pixelSize: Ui.landscape ? look.fontSize : Theme.smallestText
            horizontalAlignment: Text.AlignLeft
            markup: true
            text: row.eventText
        }
    }
}
