// What every list row has: its fields as `row`, alternate shading, the highlight and the press. Children are placed
// freely; ListRow lays them out in a line.
import QtQuick
import Zubafon

Pressable {
    id: root

    required property int index
    required property var fields
    readonly property var row: fields
    property bool pressable: row.press !== null
    property bool highlighted: row.highlighted
    property bool selected: row.selected

    width: ListView.view ? ListView.view.width : 0
    height: ListView.view ? ListView.view.rowHeight : Theme.rowHeight
    radius: 0
    hoverEnabled: pressable
    focusPolicy: Qt.NoFocus
    showsFocus: ListView.view !== null && ListView.view.keyboardRow === index
    down: pressed && pressable
    silent: !pressable
    color: Ui.over(ListView.view ? ListView.view.rowColor : "transparent",
                   selected ? Theme.selection : highlighted ? Theme.highlight
                   : row.shaded ? Theme.COLOR_OBSCURE_LIST_LIGHT : Theme.COLOR_OBSCURE_LIST_DARK)
    onClicked: row.press?.()
}
