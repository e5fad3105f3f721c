// A row of a RowList with its children in a line. They read the row's fields as `row`.
import QtQuick
import QtQuick.Layouts
import Zubafon

RowBase {
    default property alias content: line.data

    spacing: Theme.gap

    RowLayout {
        id: line
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
        spacing: parent.spacing
    }
}
