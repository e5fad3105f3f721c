// A club's logo or shirt.
import QtQuick
import Zubafon

ZubImage {
    property real size: Theme.crestSize

    implicitWidth: size
    implicitHeight: size
}
