// The formation drawn on a pitch. Each spot has `along` (from the own goal) and `across`, both from 0 to 1.
import QtQuick
import Zubafon

Rectangle {
    id: root

    property var spots: []
    readonly property bool upright: height > width

    component Line: Rectangle {
        property real from
        property real length
        property real breadth

        x: root.upright ? (parent.width - width) / 2 : from * parent.width
        y: root.upright ? from * parent.height : (parent.height - height) / 2
        width: Math.max(Theme.lineWidth, parent.width * (root.upright ? breadth : length))
        height: Math.max(Theme.lineWidth, parent.height * (root.upright ? length : breadth))
        color: "transparent"
        border { width: Theme.lineWidth; color: Theme.pitchLine }
    }

    radius: Theme.radius
    color: Theme.pitch

    Item {
        id: field
        anchors { fill: parent; margins: Theme.gap }

        Line { length: 1; breadth: 1 }
        Line { length: 0.14; breadth: 0.56 }
        Line { from: 0.86; length: 0.14; breadth: 0.56 }
        Line { from: 0.5; breadth: 1 }
        Line { anchors.centerIn: parent; width: Math.min(parent.width, parent.height) * 0.3; height: width; radius: width / 2 }

        Repeater {
            model: root.spots.length

            Pressable {
                readonly property var spot: root.spots[index]

                x: field.width * (root.upright ? spot.across : spot.along) - width / 2
                y: field.height * (root.upright ? 1 - spot.along : spot.across) - height / 2
                width: Theme.pitchSpotSize
                height: width
                radius: width / 2
                tooltip: spot.name
                onClicked: spot.press()

                Badge {
                    size: parent.width
                    text: spot.skill
                    color: spot.positionColor
                    border { width: spot.selected ? Theme.focusWidth * 2 : 0; color: Theme.text }
                }
            }
        }
    }
}
