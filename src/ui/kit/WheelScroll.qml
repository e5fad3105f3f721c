// Moves a flickable by a fixed distance for each notch of the wheel, which suits a desktop better than a flick.
import QtQuick
import Zubafon

MouseArea {
    required property Flickable flickable
    property bool sideways: false

    signal scrolled()

    function limited(position, origin, range) {
        return Math.max(origin, Math.min(origin + range, position))
    }

    anchors.fill: flickable
    acceptedButtons: Qt.NoButton
    onWheel: wheel => {
        const notches = (wheel.angleDelta.y || (sideways ? wheel.angleDelta.x : 0)) / 120
        const range = sideways ? flickable.contentWidth - flickable.width : flickable.contentHeight - flickable.height
        wheel.accepted = range > 0
        if (range <= 0) {
            return
        }
        flickable.cancelFlick()
        if (sideways) {
            flickable.contentX = limited(flickable.contentX - notches * Theme.wheelStep, flickable.originX, range)
        } else {
            flickable.contentY = limited(flickable.contentY - notches * Theme.wheelStep, flickable.originY, range)
        }
        scrolled()
    }
}
