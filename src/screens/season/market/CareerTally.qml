// A count of a player's career with its picture, or nothing when the count is blank.
import QtQuick
import QtQuick.Layouts
import Zubafon

RowLayout {
    property alias count: figure.text
    property alias sprite: picture.sprite

    Layout.fillWidth: true
    layoutDirection: Qt.RightToLeft
    spacing: Theme.smallGap / 2
    visible: count !== ""

    ZubLabel { id: figure; Layout.fillWidth: false }
    Crest { id: picture; size: Theme.smallIconSize }
}
