// Two cards in the middle of a page: side by side in landscape, one over the other in portrait.
import QtQuick
import QtQuick.Layouts
import Zubafon

Item {
    default property alias cards: grid.data

    Layout.fillWidth: true
    Layout.fillHeight: true

    GridLayout {
        id: grid
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        columns: Ui.landscape ? 2 : 1
        rowSpacing: Theme.margin
        columnSpacing: Theme.margin
    }
}
