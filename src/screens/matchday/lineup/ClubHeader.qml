// One of the two clubs at the top of the line-up screen; the one that is not shown below is dimmed.
import QtQuick
import QtQuick.Layouts
import Zubafon

Pressable {
    id: root

    property var club
    property bool mirror: false
    readonly property int alignment: mirror ? Text.AlignRight : Text.AlignLeft

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    implicitHeight: Theme.buttonHeight
    color: club.shown ? Theme.control : "transparent"
    Accessible.name: club.name
    onClicked: club.press()

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        layoutDirection: root.mirror ? Qt.RightToLeft : Qt.LeftToRight
        spacing: Theme.smallGap
        opacity: root.club.shown ? 1 : Theme.otherClubOpacity

        Crest { sprite: root.club.logo; size: Theme.rowHeight }
        ColumnLayout {
            spacing: 0

            ZubLabel { labelStyle: "Strong"; text: root.club.name; horizontalAlignment: root.alignment }
            ZubLabel { labelStyle: "Caption"; text: root.club.coach; color: root.club.coachColor; horizontalAlignment: root.alignment }
        }
        Crest { visible: sprite !== ""; sprite: root.club.redCard; size: Theme.smallIconSize }
    }
}
