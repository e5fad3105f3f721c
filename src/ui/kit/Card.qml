// A rounded panel that stacks its children, with an optional small title.
import QtQuick
import QtQuick.Layouts
import Zubafon

Rectangle {
    id: root

    default property alias content: column.data
    property string title
    property real padding: Theme.margin
    property alias spacing: column.spacing

    Layout.fillWidth: true
    implicitWidth: column.implicitWidth + 2 * padding
    implicitHeight: column.implicitHeight + 2 * padding
    radius: Theme.radius
    color: Theme.card

    ColumnLayout {
        id: column
        anchors { fill: parent; margins: root.padding }
        spacing: Theme.smallGap

        ZubLabel { visible: root.title !== ""; text: root.title; labelStyle: "Section" }
    }
}
