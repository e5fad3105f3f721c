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
        readonly property rect target: Ui.tooltipArea

        objectName: "tooltip"
        visible: text !== ""
        x: Math.max(Theme.gap, Math.min(root.width - width - Theme.gap, target.x + (target.width - width) / 2))
        y: target.y > 2 * height ? target.y - height - Theme.smallGap : target.y + target.height + Theme.smallGap
        text: Ui.tooltip
        color: Theme.text
    }
}
