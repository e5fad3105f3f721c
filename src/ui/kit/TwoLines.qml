// A Table's cell with a text over its small print.
import QtQuick
import QtQuick.Layouts

ColumnLayout {
    Layout.fillWidth: true
    spacing: 0
}
