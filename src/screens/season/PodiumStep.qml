// One place of the end-of-season podium: the club and its coach on a step that is higher the better the place.
import QtQuick
import QtQuick.Layouts
import Zubafon

ColumnLayout {
    id: root

    required property var place
    required property real stepHeight
    readonly property bool isWinner: place.place === 1

    spacing: Theme.smallGap

    Icon { Layout.alignment: Qt.AlignHCenter; visible: root.isWinner; name: "emoji_events"; size: 2 * Theme.iconSize; color: Theme.medal1 }
    Crest { Layout.alignment: Qt.AlignHCenter; sprite: root.place.logo; size: (Ui.landscape ? Theme.podiumCrestLandscape : Theme.podiumCrest) * (root.isWinner ? 4 / 3 : 1) }
    ZubLabel { labelStyle: "Strong"; text: root.place.teamName; wrap: true; horizontalAlignment: Text.AlignHCenter }
    ZubLabel { labelStyle: "Caption"; text: root.place.coachName; color: root.place.coachColor; wrap: true; horizontalAlignment: Text.AlignHCenter }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: root.stepHeight
        radius: Theme.fieldRadius
        color: Theme["medal" + root.place.place]

        ZubLabel { anchors.centerIn: parent; labelStyle: "Title"; text: root.place.place; color: Theme.page }
    }
}
