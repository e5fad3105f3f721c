// The size and the number of a league's divisions.
import QtQuick
import QtQuick.Layouts
import Zubafon

GridLayout {
    id: root

    required property var shape

    Layout.leftMargin: Theme.smallGap
    Layout.rightMargin: Theme.smallGap
    columns: 3
    columnSpacing: Theme.gap
    rowSpacing: 0

    component Name: ZubLabel { Layout.fillWidth: false; Layout.preferredWidth: Theme.setUpLabelWidth; labelStyle: "Quiet" }
    component Figure: ZubLabel {
        Layout.fillWidth: false
        Layout.preferredWidth: Theme.badgeSize
        labelStyle: "Strong"
        horizontalAlignment: Text.AlignRight
    }

    Name { text: tr("GEN_TEAMS_PER_DIVISION") }
    Slider {
        objectName: "sizeSlider"
        implicitHeight: Theme.rowHeight
        to: root.shape.sizeIndexMax
        current: root.shape.sizeIndex
        onPicked: index => root.shape.OnTeamsPerDivisionChanged(index)
    }
    Figure { objectName: "size"; text: root.shape.teamsPerDivision }

    Name { text: tr("GEN_NUMBER_OF_DIVISIONS") }
    Slider {
        objectName: "divisionsSlider"
        implicitHeight: Theme.rowHeight
        from: root.shape.divisionsMin
        to: root.shape.divisionsMax
        current: root.shape.divisions
        onPicked: count => root.shape.OnDivisionsNumberChanged(count)
    }
    Figure { objectName: "divisions"; text: root.shape.divisions }
}
