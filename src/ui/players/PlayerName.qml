// A player's name from a PlayerRow: red, with the reason and for how long, while he cannot play.
import QtQuick
import QtQuick.Layouts
import Zubafon

RowLayout {
    id: root

    required property var player
    readonly property bool absent: player.absenceIcon !== ""

    Layout.fillWidth: true
    spacing: Theme.smallGap / 2

    ZubLabel { text: root.player.name; color: root.absent ? Theme.trouble : Theme.text }
    Crest { visible: root.absent; sprite: root.player.absenceIcon; size: Theme.smallIconSize }
    ZubLabel { visible: root.absent; Layout.fillWidth: false; labelStyle: "Caption"; text: root.player.absence }
}
