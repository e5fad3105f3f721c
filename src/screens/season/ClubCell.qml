// A club's crest and name, from a record made by ClubCell().
import QtQuick
import QtQuick.Layouts
import Zubafon

Pressable {
    id: root

    required property var club
    property bool crestOnRight: false

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1
    padding: Theme.smallGap
    radius: Theme.smallRadius
    enabled: club.pressable
    text: club.name
    onClicked: club.open()

    RowLayout {
        anchors { fill: parent; leftMargin: root.padding; rightMargin: root.padding }
        spacing: Theme.gap
        layoutDirection: root.crestOnRight ? Qt.RightToLeft : Qt.LeftToRight

        Crest { sprite: root.club.logo }
        ZubLabel { text: root.club.name; color: root.club.color; horizontalAlignment: root.crestOnRight ? Text.AlignRight : Text.AlignLeft }
    }
}
