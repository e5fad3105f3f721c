// A button of the main menu, with its icon above its text.
import QtQuick
import QtQuick.Layouts
import Zubafon

Pressable {
    id: root

    property alias iconName: glyph.name
    property alias notification: badge.text

    Layout.fillWidth: true
    implicitWidth: Theme.buttonHeight
    implicitHeight: Theme.menuTileHeight
    color: Theme.control

    Column {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.smallGap
        spacing: Theme.smallGap

        Icon { id: glyph; width: parent.width; size: Theme.menuIconSize; color: Theme.accent }
        ZubLabel { width: parent.width; labelStyle: "Plate"; text: root.text; horizontalAlignment: Text.AlignHCenter }
    }
    Badge {
        id: badge
        objectName: "badge"
        anchors { right: parent.right; top: parent.top; margins: Theme.smallGap }
        visible: text !== ""
    }
}
