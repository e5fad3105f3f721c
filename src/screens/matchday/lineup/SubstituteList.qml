// A titled list of players. One that is `reorderable` does not scroll: its rows are dragged to new places in it, or
// dropped on a row of one of its `dropTargets`. The carried row follows the pointer over the whole view, the rows
// it passes move aside to show where it would land, and a row of another list that it would land on is marked.
import QtQuick
import Zubafon

RowList {
    id: root

    property string caption
    property bool reorderable: false
    // Other lists, by their items, on whose rows a row of this one may be dropped.
    property var dropTargets: []
    // While a row is carried: its index, and the row of this list where it would land (-1 when elsewhere).
    property int carriedRow: -1
    property int landingRow: -1
    // The row on which a row carried from another list would land.
    property int targetRow: -1
    // Rows glide aside while a row is carried, and stand still when it lands, since the list then shows the result.
    property bool settling: false

    signal moved(int from, int to)
    signal droppedOn(int from, Item list, int to)

    // The row of this list under the point of the scene, or -1.
    function rowAt(scenePosition) {
        const point = listView.mapFromItem(null, scenePosition.x, scenePosition.y)
        if (!visible || point.x < 0 || point.x >= listView.width || point.y < 0 || point.y >= listView.height) {
            return -1
        }
        return listView.indexAt(point.x + listView.contentX, point.y + listView.contentY)
    }

    // Where a row carried to the point would land in this list. Alone, the list takes it anywhere, at the nearest
    // row; beside others, only within its own bounds.
    function landingRowAt(scenePosition) {
        const point = mapFromItem(null, scenePosition.x, scenePosition.y)
        if (dropTargets.length > 0 && (point.x < 0 || point.x >= width || point.y < 0 || point.y >= height)) {
            return -1
        }
        const y = Math.max(0, Math.min(listView.height - 1, point.y - listView.y))
        const index = listView.indexAt(listView.width / 2, y + listView.contentY)
        return index >= 0 ? index : count - 1
    }

    function offsetOf(index) {
        if (carriedRow < 0 || landingRow < 0 || index === carriedRow) {
            return 0
        }
        if (index > carriedRow && index <= landingRow) {
            return -1
        }
        return index < carriedRow && index >= landingRow ? 1 : 0
    }

    function pickUp(index, scenePressPosition, scenePosition) {
        const item = listView.itemAtIndex(index)
        const layer = Ui.viewRootOf(root)
        const press = layer.mapFromItem(null, scenePressPosition.x, scenePressPosition.y)
        const corner = item.mapToItem(layer, 0, 0)
        copy.fields = item.fields
        copy.grab = Qt.point(press.x - corner.x, press.y - corner.y)
        copy.fixedX = corner.x
        carriedRow = index
        carry(scenePosition)
    }

    function carry(scenePosition) {
        if (carriedRow < 0) {
            return
        }
        const point = copy.parent.mapFromItem(null, scenePosition.x, scenePosition.y)
        copy.x = dropTargets.length > 0 ? point.x - copy.grab.x : copy.fixedX
        copy.y = point.y - copy.grab.y
        landingRow = landingRowAt(scenePosition)
        for (const list of dropTargets) {
            list.targetRow = landingRow < 0 ? list.rowAt(scenePosition) : -1
        }
    }

    function drop(from, scenePosition) {
        if (carriedRow < 0) {
            return
        }
        const to = landingRowAt(scenePosition)
        const target = to < 0 ? dropTargets.find(list => list.rowAt(scenePosition) >= 0) : undefined
        const targetIndex = target ? target.rowAt(scenePosition) : -1
        for (const list of dropTargets) {
            list.targetRow = -1
        }
        settling = true
        carriedRow = -1
        landingRow = -1
        if (to >= 0 && to !== from) {
            moved(from, to)
        } else if (target) {
            droppedOn(from, target, targetIndex)
        }
        settling = false
    }

    listView.interactive: !reorderable
    heading: ZubLabel { labelStyle: "Section"; leftPadding: Theme.margin; rightPadding: Theme.margin; text: root.caption }
    delegate: SubstituteRow {
        draggable: root.reorderable
        offset: root.offsetOf(index)
        slides: root.carriedRow >= 0 && !root.settling
        targeted: root.targetRow === index
        onPickedUp: (press, position) => root.pickUp(index, press, position)
        onCarried: position => root.carry(position)
        onDropped: position => root.drop(index, position)
    }

    // The carried row, over the whole view so that it can leave the list.
    Item {
        id: copy

        property var fields
        property point grab
        property real fixedX

        parent: root.carriedRow >= 0 ? Ui.viewRootOf(root) : root
        z: 10
        width: root.listView.width
        height: root.rowHeight

        Loader {
            anchors.fill: parent
            active: root.carriedRow >= 0
            sourceComponent: SubstituteRow {
                index: -1
                fields: copy.fields
                pressable: false
                animatesSwaps: false
                radius: Theme.smallRadius
                color: Ui.over(root.color, Theme.selection)
            }
        }
        Rectangle {
            anchors.fill: parent
            visible: root.carriedRow >= 0
            radius: Theme.smallRadius
            color: "transparent"
            border { width: Theme.lineWidth; color: Theme.accent }
        }
    }
}
