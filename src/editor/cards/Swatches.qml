// The colours a club can wear; the one it wears is ringed. Each of `swatches` has `color`, `selected` and `pick`.
import QtQuick
import QtQuick.Layouts
import Zubafon

Flow {
    id: root

    property alias swatches: repeater.model
    property alias listName: repeater.objectName
    property string tooltip

    Layout.fillWidth: true
    spacing: Theme.smallGap

    Repeater {
        id: repeater

        Pressable {
            width: Theme.swatchSize
            height: Theme.swatchSize
            radius: Theme.swatchSize / 2
            color: modelData.color
            tooltip: root.tooltip
            onClicked: modelData.pick()

            Rectangle {
                anchors { fill: parent; margins: -Theme.focusWidth * 2 }
                radius: width / 2
                color: "transparent"
                visible: modelData.selected
                border { width: Theme.focusWidth; color: Theme.accent }
            }
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: "transparent"
                border { width: Theme.lineWidth; color: Theme.track }
            }
        }
    }
}
