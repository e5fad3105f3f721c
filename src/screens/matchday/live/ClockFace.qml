// The match clock: the minute inside a ring that fills from the top.
import QtQuick
import QtQuick.Shapes
import Zubafon

Item {
    id: root

    property int minute
    // The share of the ring, from 0 to 1.
    property real fill
    property color color

    implicitWidth: Theme.headerHeight
    implicitHeight: Theme.headerHeight

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border { width: Theme.clockRing; color: Theme.track; pixelAligned: false }
    }
    Shape {
        anchors.fill: parent
        antialiasing: true

        ShapePath {
            fillColor: "transparent"
            strokeColor: root.color
            strokeWidth: Theme.clockRing
            capStyle: ShapePath.FlatCap

            PathAngleArc {
                centerX: root.width / 2
                centerY: root.height / 2
                radiusX: (root.width - Theme.clockRing) / 2
                radiusY: radiusX
                startAngle: -90
                sweepAngle: 360 * root.fill
            }
        }
    }
    ZubLabel { anchors.centerIn: parent; labelStyle: "Heading"; text: root.minute }
}
