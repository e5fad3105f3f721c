// Buttons side by side, sharing the width.
import QtQuick
import QtQuick.Layouts
import Zubafon

RowLayout {
    Layout.fillWidth: true
    Layout.fillHeight: false
    spacing: Theme.gap
}
