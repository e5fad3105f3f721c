// The number a screen is about, large, under its label.
import QtQuick
import QtQuick.Layouts
import Zubafon

ColumnLayout {
    property alias label: name.text
    property alias value: figure.text
    property alias valueColor: figure.color

    Layout.fillHeight: false
    spacing: 0

    ZubLabel { id: name; labelStyle: "Section"; horizontalAlignment: Text.AlignHCenter }
    ZubLabel { id: figure; objectName: "value"; labelStyle: "Display"; horizontalAlignment: Text.AlignHCenter }
}
