// Shows one of `options` (texts) and opens the list of them on a press. Report `picked`.
import QtQuick
import QtQuick.Layouts
import Zubafon

Pressable {
    id: root

    property var options: []
    property int currentIndex: -1
    property Item openList: null

    signal picked(int index)

    function close() {
        if (openList) {
            openList.visible = false
            openList.destroy()
            openList = null
            forceActiveFocus()
        }
    }

    Layout.fillWidth: true
    implicitWidth: Theme.buttonWidth
    implicitHeight: Theme.fieldHeight
    radius: Theme.fieldRadius
    color: Theme.control
    opacity: enabled ? 1 : Theme.disabledOpacity
    text: options[currentIndex] ?? ""
    Accessible.role: Accessible.ComboBox
    onClicked: openList = list.createObject(Ui.viewRootOf(root), { dropDown: root })
    onVisibleChanged: if (openList) close()
    Component.onDestruction: openList?.destroy()

    ZubLabel {
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.iconSize + Theme.margin }
        text: root.text
    }
    Icon {
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        name: root.openList ? "expand_less" : "expand_more"
        color: Theme.quiet
    }
    Component { id: list; DropDownList {} }
}
