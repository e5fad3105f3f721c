// A skill bound of the search form: its name and figure above a slider.
import QtQuick
import QtQuick.Layouts
import Zubafon

ColumnLayout {
    id: root

    property alias label: line.label
    property int skill
    property alias from: slider.from
    property alias to: slider.to
    property alias sliderName: slider.objectName

    signal picked(int skill)

    Layout.fillWidth: true
    spacing: 0

    ValueLine { id: line; Layout.leftMargin: Theme.smallGap; value: root.skill; valueStyle: "Strong" }
    Slider { id: slider; current: root.skill; onPicked: amount => root.picked(Math.round(amount)) }
}
