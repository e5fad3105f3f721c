// The root of every view template. It fills the window and keeps all input from the views beneath.
import QtQuick
import Zubafon

FocusScope {
    id: root

    // An opaque view hides the views beneath, which then cost no drawing.
    property bool opaque: false
    // The button that Enter presses when no other control takes the key.
    property Item defaultButton: null
    readonly property bool isViewRoot: true
    // True once the template is made and its layouts have placed what is in it.
    property bool built: false
    readonly property LabelGroups labelGroups: LabelGroups {}

    function pressDefaultButton() {
        if (defaultButton && defaultButton.visible && defaultButton.enabled) {
            defaultButton.clicked()
        }
    }

    anchors.fill: parent
    Component.onCompleted: built = true
    Keys.onReturnPressed: event => { if (!event.isAutoRepeat) pressDefaultButton() }
    Keys.onEnterPressed: event => { if (!event.isAutoRepeat) pressDefaultButton() }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: wheel => wheel.accepted = true
    }
}
