// A short text on a colour of its own, such as a club's name in the club's colours.
import QtQuick
import Zubafon

Rectangle {
    property alias text: label.text
    property alias textColor: label.color
    property alias fontSize: label.font.pixelSize
    property real padding: Theme.gap

    implicitWidth: label.implicitWidth + 2 * padding
    implicitHeight: Theme.plateHeight
    radius: Theme.smallRadius
    color: Theme.track

    ZubLabel {
        id: label
        anchors { fill: parent; leftMargin: parent.padding; rightMargin: parent.padding }
        labelStyle: "Plate"
        color: Ui.inkOn(parent.color)
        horizontalAlignment: Text.AlignHCenter
    }
}
