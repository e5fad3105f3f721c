// What toggles, check boxes and radio buttons share: a line of text with a mark. A press only reports `chosen`
// with the state asked for; `checked` stays bound to the screen's value.
import QtQuick
import QtQuick.Layouts
import Zubafon

Pressable {
    id: root

    property real markWidth: Theme.markSize
    property bool markLeads: true
    readonly property real markX: markLeads ? horizontalPadding : width - horizontalPadding - markWidth
    readonly property real markRoom: markWidth + (text === "" ? 0 : Theme.margin)

    signal chosen(bool on)

    Layout.fillWidth: text !== ""
    implicitWidth: label.implicitWidth + markRoom + 2 * horizontalPadding
    implicitHeight: Math.max(Theme.fieldHeight, label.implicitHeight + Theme.gap)
    horizontalPadding: Theme.smallGap
    radius: Theme.fieldRadius
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.checkable: true
    Accessible.checked: checked
    // Giving `checked` a value makes a button toggle itself, which would drop the binding's say.
    onCheckableChanged: checkable = false
    onClicked: chosen(!checked)

    ZubLabel {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        x: root.horizontalPadding + (root.markLeads ? root.markRoom : 0)
        width: root.width - root.markRoom - 2 * root.horizontalPadding
        text: root.text
        wrap: true
    }
}
