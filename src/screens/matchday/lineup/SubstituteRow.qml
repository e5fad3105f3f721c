// A player in a line-up list, from the fields of SubstituteRow.h.
import QtQuick
import QtQuick.Layouts
import Zubafon

ListRow {
    id: root

    property bool draggable: false
    readonly property bool dragged: drag.active
    readonly property string occupant: row.name
    // The row on which it would land.
    readonly property int dropIndex: Math.max(0, Math.min((ListView.view?.count ?? 1) - 1, index + Math.round(shift / height)))
    property real shift: 0
    property bool isBuilt: false

    signal dropped(int to)

    spacing: Theme.smallGap
    z: dragged ? 2 : 1
    selected: row.selected || dragged
    transform: Translate { y: root.shift }
    onOccupantChanged: if (isBuilt) swapAnimation.restart()
    Component.onCompleted: isBuilt = true

    PositionChip { text: row.position; color: row.positionColor; implicitWidth: Theme.narrowChipWidth }
    ZubLabel { id: name; text: row.name; font.pixelSize: Theme.lineUpText }
    Crest { visible: sprite !== ""; sprite: row.eventIcon; size: Theme.smallIconSize }
    ZubLabel { Layout.fillWidth: false; visible: text !== ""; labelStyle: "Plate"; font.pixelSize: Theme.smallestText; text: row.alert; color: row.alertColor }
    ZubLabel { Layout.fillWidth: false; labelStyle: "Plate"; text: row.skill }
    NumberAnimation { id: swapAnimation; target: name; property: "opacity"; from: Theme.disabledOpacity; to: 1 }
    DragHandler {
        id: drag
        parent: root
        target: null
        enabled: root.draggable
        xAxis.enabled: false
        onCentroidChanged: if (active) root.shift = (centroid.scenePosition.y - centroid.scenePressPosition.y) / Ui.canvasScale
        onActiveChanged: {
            const to = root.dropIndex
            root.shift = 0
            if (!active && to !== root.index) {
                root.dropped(to)
            }
        }
    }
}
