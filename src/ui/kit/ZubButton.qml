// A button with a text, an icon or both. At most one button of a screen is `primary`.
import QtQuick
import QtQuick.Layouts
import Zubafon

Pressable {
    id: root

    property string iconName
    property bool primary: false
    // Fill, Primary, Danger, Selected or Flat.
    property string buttonStyle: primary ? "Primary" : "Fill"
    // Shown on a badge at the button's corner, unless empty.
    property string notification
    readonly property var look: Ui.style("BaseButton", enabled || buttonStyle === "Flat" ? buttonStyle : "Fill")
    readonly property color ink: enabled ? look.textColor : Theme.disabled

    Layout.fillWidth: true
    Layout.minimumWidth: Math.min(implicitWidth, Theme.buttonHeight)
    implicitWidth: Math.max(Theme.buttonWidth, Math.ceil(label.implicitWidth) + face.iconRoom + 2 * Theme.margin)
    implicitHeight: Theme.buttonHeight
    color: enabled ? look.backgroundColor : Qt.alpha(look.backgroundColor, look.backgroundColor.a / 2)

    Row {
        id: face

        readonly property real iconRoom: root.iconName === "" ? 0 : glyph.size + spacing

        anchors.centerIn: parent
        spacing: Theme.smallGap

        Icon {
            id: glyph
            anchors.verticalCenter: parent.verticalCenter
            visible: root.iconName !== ""
            name: root.iconName
            color: root.ink
        }
        ZubLabel {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            visible: root.text !== ""
            width: Math.min(Math.ceil(implicitWidth), root.width - face.iconRoom - 2 * Theme.smallGap)
            labelStyle: "Strong"
            text: root.text
            color: root.ink
        }
    }
    Loader {
        anchors { right: parent.right; top: parent.top; margins: -Theme.smallGap / 2 }
        active: root.notification !== ""
        sourceComponent: Badge { text: root.notification }
    }
}
