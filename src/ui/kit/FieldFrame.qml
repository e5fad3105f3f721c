// The box around typed text.
import QtQuick
import Zubafon

Rectangle {
    property bool focused
    property bool hovered
    property bool invalid

    radius: Theme.fieldRadius
    color: Theme.control
    border.width: focused || invalid ? Theme.focusWidth : Theme.lineWidth
    border.color: invalid ? Theme.trouble : focused ? Theme.accent : hovered ? Theme.quiet : Theme.track
}
