// Two clubs with the score between them. `home` and `away` have `name`, `sprite` and `goals`, and may have `coach`,
// `coachIcon`, `coachColor` and `redCard`.
import QtQuick
import QtQuick.Layouts
import Zubafon

RowLayout {
    id: root

    property var home
    property var away

    component Club: ColumnLayout {
        property var club

        Layout.preferredWidth: 1
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        spacing: Theme.smallGap / 2

        Crest {
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: Theme.smallGap / 2
            size: Theme.scoreboardPictureSize
            sprite: club.sprite

            Crest { anchors { left: parent.right; top: parent.top } size: Theme.iconSize; sprite: club.redCard ?? "" }
        }
        ZubLabel { labelStyle: "Plate"; wrap: true; horizontalAlignment: Text.AlignHCenter; text: club.name }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: implicitWidth
            visible: coach.text !== ""
            spacing: Theme.smallGap / 2

            Icon { visible: name !== ""; name: club.coachIcon ?? ""; size: Theme.smallIconSize; color: coach.color }
            ZubLabel { id: coach; labelStyle: "Caption"; text: club.coach ?? ""; color: club.coachColor ?? look.textColor }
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
