// A quiet label on the left and its value on the right.
import QtQuick
import QtQuick.Layouts
import Zubafon

Item {
    property alias label: name.text
    property alias value: figure.text
    property alias valueColor: figure.color
    property alias valueStyle: figure.labelStyle

    Layout.fillWidth: true
    implicitWidth: name.implicitWidth + Theme.gap + figure.implicitWidth
    implicitHeight: figure.implicitHeight

    ZubLabel {
        id: name
        anchors { left: parent.left; right: figure.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        labelStyle: "Caption"
    }
    ZubLabel {
        id: figure
        anchors.right: parent.right
        width: Math.min(Math.ceil(implicitWidth), Math.max(parent.width * 0.6, parent.width - name.implicitWidth - Theme.gap))
        horizontalAlignment: Text.AlignRight
    }
}
