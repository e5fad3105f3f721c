// Two clubs with the score between them. `home` and `away` have `name`, `sprite` and `goals`, and may have `coach`,
// `coachIcon`, `coachColor` and `redCard`.
import QtQuick
import QtQuick.Layouts
import Zubafon

RowLayout {
    id: root

    property var home
    property var away

    component Club: Column {
        id: side

        property var club

        Layout.preferredWidth: 1
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        spacing: Theme.smallGap

        Crest {
            anchors.horizontalCenter: parent.horizontalCenter
            size: Theme.scoreboardPictureSize
            sprite: club.sprite

            Crest { anchors.left: parent.right; size: Theme.iconSize; sprite: club.redCard ?? "" }
        }
        ZubLabel { width: side.width; labelStyle: "Strong"; wrap: true; horizontalAlignment: Text.AlignHCenter; text: club.name }
        ZubLabel {
            id: coach
            width: side.width
            visible: text !== ""
            leftPadding: icon.name === "" ? 0 : Theme.iconSize
            labelStyle: "Caption"
            wrap: true
            horizontalAlignment: Text.AlignHCenter
            text: club.coach ?? ""
            color: club.coachColor ?? look.textColor

            TextMetrics { id: oneLine; font: coach.font; text: coach.text }
            Icon {
                id: icon
                x: Math.max(0, coach.width - coach.leftPadding - oneLine.width) / 2
                name: club.coachIcon ?? ""
                size: Theme.smallIconSize
                color: coach.color
            }
        }
    }

    Layout.fillWidth: true
    Layout.fillHeight: false
    spacing: Theme.smallGap

    Club { objectName: "homeTeam"; club: root.home }
    ZubLabel {
        objectName: "score"
        Layout.fillWidth: false
        Layout.alignment: Qt.AlignTop
        Layout.preferredHeight: Theme.scoreboardPictureSize
        labelStyle: "Display"
        text: tr("MATCH_RESULT", root.home.goals, root.away.goals)
    }
    Club { objectName: "awayTeam"; club: root.away }
}
