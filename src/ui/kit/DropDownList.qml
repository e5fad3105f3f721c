// The open list of a DropDown: beneath it, or above when there is more room there. A press beside it closes it.
import QtQuick
import QtQuick.Templates as T
import Zubafon

MouseArea {
    id: root

    required property Item dropDown
    readonly property point origin: dropDown.mapToItem(parent, 0, 0)
    readonly property real roomAbove: origin.y - 2 * Theme.gap
    readonly property real roomBelow: height - origin.y - dropDown.height - 2 * Theme.gap
    readonly property bool opensDown: roomBelow >= Math.min(roomAbove, panel.fullHeight)

    anchors.fill: parent
    z: 1
    hoverEnabled: true
    onClicked: dropDown.close()
    onWheel: wheel => wheel.accepted = true
    Keys.onEscapePressed: dropDown.close()
    Component.onCompleted: options.forceActiveFocus()

    Connections {
        target: Ui
        function onGeometryChanged() { root.dropDown.close() }
    }
    Rectangle {
        id: panel

        readonly property real fullHeight: root.dropDown.options.length * Theme.rowHeight + 2 * Theme.smallGap

        x: Math.min(root.origin.x, root.width - width - Theme.gap)
        y: root.opensDown ? root.origin.y + root.dropDown.height + Theme.smallGap : root.origin.y - height - Theme.smallGap
        width: Math.max(root.dropDown.width, Theme.buttonWidth)
        height: Math.min(fullHeight, root.opensDown ? root.roomBelow : root.roomAbove)
        radius: Theme.fieldRadius
        color: Theme.control
        border { width: Theme.lineWidth; color: Theme.track }

        ListView {
            id: options
            objectName: "dropDownOptions"
            anchors { fill: parent; margins: Theme.smallGap }
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            highlightMoveDuration: 0
            model: root.dropDown.options
            currentIndex: root.dropDown.currentIndex
            T.ScrollBar.vertical: ZubScrollbar {}

            delegate: Pressable {
                required property int index
                required property string modelData

                width: options.width
                height: Theme.rowHeight
                radius: Theme.smallRadius
                color: ListView.isCurrentItem ? Theme.track : "transparent"
                text: modelData
                onClicked: {
                    root.dropDown.close()
                    root.dropDown.picked(index)
                }

                ZubLabel {
                    anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
                    text: parent.text
                    color: parent.index === root.dropDown.currentIndex ? Theme.accent : Theme.text
                }
            }
        }
        WheelScroll { flickable: options }
    }
}
