// A square button with only an icon. Its tooltip is also its accessible name.
import QtQuick
import QtQuick.Layouts
import Zubafon

ZubButton {
    property real size: Theme.buttonHeight

    required tooltip
    Layout.fillWidth: false
    implicitWidth: size
    implicitHeight: size
}
