// Tells on the main menu that one of the extras is switched on.
import QtQuick
import Zubafon

Rectangle {
    property alias iconName: glyph.name
    property alias text: label.text

    implicitWidth: line.implicitWidth + 2 * Theme.margin
    implicitHeight: Theme.headingHeight
    radius: height / 2
    color: Theme.menuGlass

    Row {
        id: line
        anchors.centerIn: parent
        spacing: Theme.smallGap

        Icon { id: glyph; size: Theme.smallIconSize; color: Theme.human }
        ZubLabel { id: label; labelStyle: "Caption"; color: Theme.text }
    }
}
