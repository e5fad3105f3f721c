// A club's flag and short name in small print, aligned right unless told otherwise.
import QtQuick
import QtQuick.Layouts
import Zubafon

RowLayout {
    property alias name: label.text
    property alias flag: picture.sprite
    property alias alignment: label.horizontalAlignment

    Layout.fillWidth: true
    layoutDirection: alignment === Text.AlignRight ? Qt.RightToLeft : Qt.LeftToRight
    spacing: Theme.smallGap

    Flag { id: picture; size: Theme.smallIconSize }
    ZubLabel { id: label; labelStyle: "Caption"; horizontalAlignment: Text.AlignRight }
}
