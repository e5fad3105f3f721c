// A card of rows from ZubView::SetRows. Only the rows in sight exist, so any length costs the same.
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Zubafon

Item {
    id: root

    property RowModel rows
    // A ListRow.
    property alias delegate: list.delegate
    property real rowHeight: Ui.landscape ? Theme.rowHeightLandscape : Theme.rowHeight
    property string emptyText
    property string emptyIcon: "inbox"
    // Shown in a fixed strip above the rows; in a sectioned list, beside each section's title. It can read `title`.
    property Component heading: null
    // Makes a card of each run of rows with the same `section` field, under that text.
    property bool sectioned: false
    property color color: Theme.card
    // The colour around the list, with which its corners are rounded off.
    property color backdrop: Theme.page
    readonly property alias listView: list
    readonly property alias count: list.count
    // The row to keep in sight while the layout settles; -1 once the player scrolls.
    property int anchorRow: -1

    function showAnchorRow() {
        if (anchorRow >= 0 && list.height > 0 && list.count > 0) {
            list.forceLayout()
            list.positionViewAtBeginning()
            list.positionViewAtIndex(Math.min(anchorRow, list.count - 1), ListView.Contain)
        }
    }

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitHeight: strip.height + (list.count === 0 ? 4 * Theme.rowHeight : list.count * rowHeight)
    onAnchorRowChanged: showAnchorRow()
    Component.onCompleted: anchorRow = rows ? rows.wantedRow : -1

    Connections {
        target: root.rows
        function onPositionWanted() { root.anchorRow = -1; root.anchorRow = root.rows.wantedRow }
        function onSightWanted(index) { root.anchorRow = -1; list.positionViewAtIndex(index, ListView.Contain) }
    }
    Rectangle {
        anchors.fill: parent
        visible: !root.sectioned || list.count === 0
        color: root.color
    }
    Loader {
        id: strip

        readonly property string title: ""

        width: parent.width
        height: active ? Theme.headingHeight : 0
        active: root.heading !== null && !root.sectioned && list.count > 0
        sourceComponent: root.heading
    }
    ListView {
        id: list

        readonly property real rowHeight: root.rowHeight
        readonly property color rowColor: root.sectioned ? root.color : "transparent"

        anchors { fill: parent; topMargin: strip.height }
        clip: true
        model: root.rows
        currentIndex: -1
        reuseItems: true
        cacheBuffer: 0
        boundsBehavior: Flickable.StopAtBounds
        maximumFlickVelocity: Theme.flickSpeed
        onHeightChanged: root.showAnchorRow()
        onMovementStarted: root.anchorRow = -1
        T.ScrollBar.vertical: ZubScrollbar { onPressedChanged: root.anchorRow = -1 }

        section.property: root.sectioned ? "section" : ""
        section.delegate: Item {
            id: gap

            required property string section

            z: 2
            width: list.width
            height: Theme.headingHeight + Theme.smallGap

            Corners { y: -height; atBottom: true; color: root.backdrop }
            Corners { y: gap.height; color: root.backdrop }
            Loader {
                readonly property string title: gap.section

                anchors { fill: parent; topMargin: Theme.smallGap }
                sourceComponent: root.heading ?? sectionTitle
            }
        }
        footer: Item {
            z: 2
            width: list.width

            Corners { y: -height; visible: root.sectioned; atBottom: true; color: root.backdrop }
        }
    }
    Component {
        id: sectionTitle
        ZubLabel { labelStyle: "Section"; leftPadding: Theme.margin; text: title }
    }
    Corners { visible: !root.sectioned || list.count === 0; color: root.backdrop }
    Corners { anchors.bottom: parent.bottom; atBottom: true; color: root.backdrop }
    EmptyState {
        objectName: "emptyState"
        anchors.centerIn: parent
        width: parent.width - 4 * Theme.margin
        visible: list.count === 0 && root.emptyText !== ""
        text: root.emptyText
        iconName: root.emptyIcon
    }
    WheelScroll { flickable: list; onScrolled: root.anchorRow = -1 }
}
