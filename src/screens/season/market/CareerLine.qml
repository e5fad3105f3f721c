// A player's career in small print, for a row too narrow for its columns: goals, games, red cards and injuries, each
// with its picture and only when he has any.
import QtQuick
import QtQuick.Layouts
import Zubafon

RowLayout {
    id: root

    required property var player

    component Tally: RowLayout {
        property alias count: figure.text
        property string iconName
        property string sprite

        Layout.fillWidth: false
        visible: count !== ""
        spacing: Theme.smallGap / 3

        Icon { visible: parent.iconName !== ""; name: parent.iconName; size: Theme.smallIconSize; color: Theme.quiet }
        Crest { visible: parent.sprite !== ""; sprite: parent.sprite; size: Theme.smallIconSize }
        ZubLabel { id: figure; Layout.fillWidth: false; labelStyle: "Caption" }
    }

    Layout.fillWidth: true
    spacing: Theme.smallGap

    Tally { objectName: "goals"; count: root.player.goals; iconName: "sports_soccer" }
    Tally { objectName: "matches"; count: root.player.matches; iconName: "stadium" }
    Tally { objectName: "redCards"; count: root.player.redCards; sprite: root.player.redCardIcon }
    Tally { objectName: "injuries"; count: root.player.injuries; sprite: root.player.injuryIcon }
    Item { Layout.fillWidth: true }
}
