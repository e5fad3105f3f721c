// A titled list of players. One that is `reorderable` does not scroll: its rows are dragged to new places.
import QtQuick
import Zubafon

RowList {
    id: root

    property string caption
    property bool reorderable: false

    signal moved(int from, int to)

    listView.interactive: !reorderable
    heading: ZubLabel { labelStyle: "Section"; leftPadding: Theme.margin; rightPadding: Theme.margin; text: root.caption }
    delegate: SubstituteRow { draggable: root.reorderable; onDropped: to => root.moved(index, to) }
}
