// Anything that can be pressed: it sounds the click and answers to Space and Enter. Its children are its look.
import QtQuick
import QtQuick.Templates as T
import Zubafon

T.AbstractButton {
    id: root

    property string tooltip
    property bool silent: false
    property bool showsFocus: visualFocus
    property real radius: Theme.radius
    property color color: "transparent"

    function pressByKey(event) {
        if (!event.isAutoRepeat) {
            clicked()
        }
    }

    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    Accessible.name: text !== "" ? text : tooltip
    Keys.onReturnPressed: event => pressByKey(event)
    Keys.onEnterPressed: event => pressByKey(event)
    onClicked: if (!silent) Ui.playButtonClick()
    onHoveredChanged: Ui.pointAt(root, hovered ? tooltip : "")

    background: Rectangle {
        radius: root.radius
        color: Ui.over(root.color, root.down ? Theme.pressWash : root.hovered && root.enabled ? Theme.hoverWash : "transparent")
        border.width: root.showsFocus ? Theme.focusWidth : 0
        border.color: Theme.focus
    }
}
