// A one-line label that takes the same font size as every other label of its view with the same `labelID`.
import QtQuick
import QtQuick.Layouts
import Zubafon

Item {
    id: root

    property string labelID
    property alias labelStyle: label.labelStyle
    property alias text: label.text
    property alias color: label.color
    property alias horizontalAlignment: label.horizontalAlignment
    // The size at which this label alone would just fit; 0 while it has no room at all.
    readonly property int fittedSize: width <= 0 ? 0 : Math.max(Theme.smallestText, Math.min(label.look.fontSize,
        Math.floor(label.look.fontSize * width / Math.max(1, implicitWidth))))
    property real groupSize: Infinity
    property LabelGroups groups: null
    property var group: null

    Layout.fillWidth: true
    implicitWidth: Math.ceil(metrics.advanceWidth) + 2
    implicitHeight: label.implicitHeight
    onFittedSizeChanged: groups?.connectUpdatedZublabel(root)
    Component.onDestruction: group?.delete(root)
    Component.onCompleted: {
        groups = Ui.viewRootOf(root)?.labelGroups ?? null
        groups?.connectUpdatedZublabel(root)
    }

    TextMetrics {
        id: metrics
        text: label.text
        font { family: label.look.fontFamily; weight: label.look.fontWeight; pixelSize: label.look.fontSize }
    }
    ZubLabel {
        id: label
        anchors.fill: parent
        font.pixelSize: Math.min(look.fontSize, root.groupSize)
    }
}
