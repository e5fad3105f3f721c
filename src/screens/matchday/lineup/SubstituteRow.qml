// A player in a line-up list, from the fields of SubstituteRow.h. A draggable row reports where it is carried; its
// list draws the carried copy and says where it would land.
import QtQuick
import QtQuick.Layouts
import Zubafon

ListRow {
    id: root

    property bool draggable: false
    readonly property bool dragged: drag.active
    // Rows move aside by this many rows to show where a carried one would land.
    property int offset: 0
    property bool slides: false
    // A row carried from another list would land here.
    property bool targeted: false
    property bool animatesSwaps: true
    readonly property string occupant: row.name
    property bool isBuilt: false

    signal pickedUp(point scenePressPosition, point scenePosition)
    signal carried(point scenePosition)
    signal dropped(point scenePosition)

    spacing: Theme.smallGap
    z: offset !== 0 ? 2 : 1
    // While it is carried its copy stands for it, and its place shows as a gap.
    opacity: dragged ? 0 : 1
    selected: row.selected || targeted
    transform: Translate {
        y: root.offset * root.height
        Behavior on y { enabled: root.slides; NumberAnimation {} }
    }
    onOccupantChanged: if (isBuilt && animatesSwaps) swapAnimation.restart()
    Component.onCompleted: isBuilt = true

    PositionChip { text: row.position; color: row.positionColor; implicitWidth: Theme.narrowChipWidth }
    ZubLabel { id: name; text: row.name; font.pixelSize: Theme.lineUpText }
    Crest { visible: sprite !== ""; sprite: row.eventIcon; size: Theme.smallIconSize }
    ZubLabel { Layout.fillWidth: false; visible: text !== ""; labelStyle: "Plate"; font.pixelSize: Theme.smallestText; text: row.alert; color: row.alertColor }
    ZubLabel { Layout.fillWidth: false; labelStyle: "Plate"; text: row.skill }
    NumberAnimation { id: swapAnimation; target: name; property: "opacity"; from: Theme.disabledOpacity; to: 1 }
    DragHandler {
        id: drag

        property point lastPosition

        // Declared among the row's contents, it must still take the presses on the whole row.
        parent: root
        target: null
        enabled: root.draggable
        onCentroidChanged: {
            if (active) {
                lastPosition = centroid.scenePosition
                root.carried(lastPosition)
            }
        }
        onActiveChanged: {
            if (active) {
                lastPosition = centroid.scenePosition
                root.pickedUp(centroid.scenePressPosition, lastPosition)
            } else {
                root.dropped(lastPosition)
            }
        }
    }
}
