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
    // Until its layouts have placed it, the list is as tall as all its rows and would make every one of them. So it
    // makes none while its view is being made, and when it is shown it has its layouts placed at once before it moves
    // to a row. `justShown` lasts to the end of that turn of events.
    property bool placed: false
    property bool justShown: false
    // The list is one stop for Tab; the arrow keys then move among its rows, and Enter presses this one.
    property int keyboardRow: -1

    function moveKeyboardRow(index) {
        anchorRow = -1
        keyboardRow = Math.max(0, Math.min(list.count - 1, index))
        list.positionViewAtIndex(keyboardRow, ListView.Contain)
    }

    function place() {
        placed = true
        anchorRow = rows ? rows.wantedRow : -1
        list.forceLayout()
    }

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
    activeFocusOnTab: list.count > 0 || activeFocus
    onActiveFocusChanged: keyboardRow = activeFocus ? Math.max(0, list.indexAt(0, list.contentY + rowHeight - 1)) : -1
    Keys.enabled: activeFocus
    Keys.onPressed: event => {
        const page = Math.floor(list.height / rowHeight)
        const steps = { [Qt.Key_Up]: -1, [Qt.Key_Down]: 1, [Qt.Key_PageUp]: -page, [Qt.Key_PageDown]: page,
                        [Qt.Key_Home]: -list.count, [Qt.Key_End]: list.count }
        if (event.key in steps) {
            moveKeyboardRow(keyboardRow + steps[event.key])
            event.accepted = true
        } else if ([Qt.Key_Return, Qt.Key_Enter, Qt.Key_Space].includes(event.key) && !event.isAutoRepeat) {
            list.itemAtIndex(keyboardRow)?.clicked?.()
            event.accepted = true
        }
    }
    // Called later as a method of the list, so that the call is dropped if the list goes first.
    function forgetShown() { justShown = false }
    onVisibleChanged: if (visible) { justShown = true; Qt.callLater(forgetShown) }
    onAnchorRowChanged: showAnchorRow()
    // Turning the device changes the rows' height after the list's, so the row is sought again once both have settled.
    onRowHeightChanged: Qt.callLater(showAnchorRow)
    // A list inside a Loader is made before the layouts of its view are; it waits for them.
    Component.onCompleted: {
        const view = Ui.viewRootOf(root)
        if (view && !view.built) {
            view.builtChanged.connect(place)
        } else {
            place()
        }
    }

    Connections {
        target: root.rows
        function onPositionWanted() {
            if (root.justShown) {
                Ui.settleLayouts(root)
            }
            root.anchorRow = -1
            root.anchorRow = root.rows.wantedRow
        }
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
        readonly property int keyboardRow: root.keyboardRow
        readonly property color rowColor: root.sectioned ? root.color : "transparent"

        anchors { fill: root.placed ? parent : undefined; topMargin: strip.height }
        height: 0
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
