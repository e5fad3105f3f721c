// A caption over the input that follows it.
import QtQuick
import QtQuick.Layouts
import Zubafon

ColumnLayout {
    property string caption

    Layout.fillWidth: true
    Layout.fillHeight: false
    spacing: Theme.smallGap / 2

    ZubLabel { labelStyle: "Caption"; text: parent.caption }
}
