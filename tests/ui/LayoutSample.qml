import QtQuick
import Zubafon

ViewRoot {
    component Tile: Rectangle { implicitWidth: 150; color: Theme.control }

    Item {
        width: 600

        AdaptiveButtonRow {
            objectName: "row"
            width: parent.width
            startCount: 1
            hasEndObject: true

            ZubButton { objectName: "lead"; implicitWidth: 150; text: "Lead"; onClicked: view.Note("lead") }
            ZubButton { objectName: "first"; visible: !view.hideFirstMiddle; implicitWidth: 150; text: "First" }
            ZubButton { objectName: "second"; implicitWidth: 150; text: "Second" }
            ZubButton { objectName: "third"; implicitWidth: 150; text: "Third" }
            ZubButton { objectName: "end"; implicitWidth: 100; text: "End" }
        }
    }
    Item {
        x: 600
        width: 300
        height: view.referenceHeight

        FlexibleGridLayout {
            objectName: "list"
            width: parent.width
            fitType: FlexibleGridLayout.FixedColumns

            ResizeCellGroup { onChange: view.Note("cells") }
            Tile { objectName: "listFirst" }
            Tile { objectName: "listSecond" }
        }
    }
    FlexibleGridLayout {
        objectName: "spans"
        y: 400
        width: 320
        fitType: FlexibleGridLayout.FixedColumns
        columns: 3
        cellSize: Qt.size(100, 50)
        spacing: Qt.size(10, 10)
        useLayoutXConstraints: true

        Tile { objectName: "wide"; FlexibleGridLayout.xSize: 2 }
        Tile { objectName: "next" }
        Tile { objectName: "below" }
    }
}
