// The slim bar beside anything that scrolls; it shows only while there is more to see.
import QtQuick
import QtQuick.Templates as T
import Zubafon

T.ScrollBar {
    id: root

    property string scrollbarStyle: "Standard"
    readonly property var look: Ui.style("Scrollbar", scrollbarStyle)

    implicitWidth: Theme.scrollbarWidth + leftPadding + rightPadding
    horizontalPadding: 5
    verticalPadding: Theme.gap
    minimumSize: 0.06
    hoverEnabled: true
    visible: size > 0 && size < 0.999

    background: Rectangle { color: root.look.baseColor }
    contentItem: Rectangle {
        radius: width / 2
        color: root.pressed || root.hovered ? Theme.quiet : root.look.sliderColor
    }
}
