// A number or mark on a disc: a place in a table, or the count on a button.
import QtQuick
import Zubafon

Plate {
    property real size: Theme.badgeSize

    implicitWidth: Math.max(size, text.length * fontSize * 0.75)
    implicitHeight: size
    radius: height / 2
    padding: 2
    color: Theme.alert
}
