// A column that scrolls when it is taller than its room. For a form or a long text; rows of data go in a RowList.
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Zubafon

Item {
    default property alias content: column.data
    property alias spacing: column.spacing
    readonly property alias flickable: flickable

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitHeight: column.implicitHeight
    activeFocusOnTab: flickable.interactive || activeFocus
    Keys.onPressed: event => {
        const steps = { [Qt.Key_Up]: -Theme.rowHeight, [Qt.Key_Down]: Theme.rowHeight,
                        [Qt.Key_PageUp]: -height, [Qt.Key_PageDown]: height }
        if (event.key in steps && flickable.interactive) {
            flickable.contentY = Math.max(0, Math.min(flickable.contentHeight - height, flickable.contentY + steps[event.key]))
            event.accepted = true
        }
    }

    Flickable {
        id: flickable
        // The bar lies in the margin beside the column, so the column's width does not depend on it.
        anchors { fill: parent; rightMargin: -Theme.margin }
        clip: true
        contentHeight: column.implicitHeight
        interactive: contentHeight > height + 1
        boundsBehavior: Flickable.StopAtBounds
        T.ScrollBar.vertical: ZubScrollbar {}

        ColumnLayout {
            id: column
            width: flickable.width - Theme.margin
            spacing: Theme.gap
        }
    }
    WheelScroll { flickable: flickable }
}
