// A place in a league table, on a disc of one or two `colors` when it leads somewhere.
import QtQuick
import Zubafon

Pressable {
    id: root

    property var colors: []

    implicitWidth: Theme.badgeSize
    implicitHeight: Theme.badgeSize
    radius: height / 2
    color: colors[0] ?? "transparent"
    enabled: colors.length > 0

    Item {
        x: root.width / 2
        width: root.width / 2
        height: root.height
        visible: root.colors.length > 1
        clip: true

        Rectangle { x: -parent.width; width: root.width; height: root.height; radius: root.radius; color: root.colors[1] ?? "transparent" }
    }
    ZubLabel {
        anchors.fill: parent
        labelStyle: "Plate"
        text: root.text
        color: root.colors.length > 0 ? Ui.inkOn(root.color) : Theme.text
        horizontalAlignment: Text.AlignHCenter
    }
}
