// A country's flag.
import QtQuick
import Zubafon

ZubImage {
    property real size: Theme.flagSize

    implicitWidth: size
    implicitHeight: size * 3 / 4
}
