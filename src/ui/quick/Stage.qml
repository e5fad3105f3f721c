// The canvas inside the window: the views, the black cover of the fade, and the tooltip.
import QtQuick
import Zubafon

Item {
    id: root

    property real blackAlpha: 0

    width: Ui.canvasSize.width
    height: Ui.canvasSize.height
    scale: Ui.canvasScale
    transformOrigin: Item.TopLeft

    Item { objectName: "views"; anchors.fill: parent }
    Rectangle {
        objectName: "blackForeground"
        anchors.fill: parent
        visible: opacity > 0
        opacity: root.blackAlpha
        color: Theme.black
    }
    Plate {
        readonly property var place: Ui.tooltipPlace(Qt.size(width, height), Ui.tooltipArea)

        objectName: "tooltip"
        visible: text !== "" && place !== undefined
        x: place !== undefined ? place.x : 0
        y: place !== undefined ? place.y : 0
        text: Ui.tooltip
        color: Theme.text
    }
}
