// Picks a number in whole steps. Bind `current` to the screen's value and report `picked`: the handle then shows
// whatever the screen makes of it, also when it refuses the move.
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Zubafon

T.Slider {
    id: root

    property real current
    property color fillColor: Theme.accent
    readonly property real shownPosition: to > from ? Math.max(0, Math.min(1, (current - from) / (to - from))) : 0

    signal picked(real amount)

    Layout.fillWidth: true
    implicitWidth: Theme.buttonWidth
    implicitHeight: Theme.fieldHeight
    stepSize: 1
    snapMode: T.Slider.SnapAlways
    hoverEnabled: true
    opacity: enabled ? 1 : Theme.disabledOpacity
    value: current
    onMoved: {
        picked(value)
        value = Qt.binding(() => current)
    }

    background: Bar {
        x: root.handle.width / 2
        y: (root.height - height) / 2
        width: root.width - root.handle.width
        height: Theme.barHeight
        value: root.shownPosition
        fillColor: root.fillColor
    }
    handle: Rectangle {
        x: root.shownPosition * (root.width - width)
        y: (root.height - height) / 2
        width: Theme.handleSize
        height: width
        radius: width / 2
        color: root.pressed ? root.fillColor : Theme.text
        border { width: root.visualFocus || root.hovered ? Theme.focusWidth * 2 : 0; color: root.fillColor }
    }
}
