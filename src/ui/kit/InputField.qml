// One line of typed text. Report `onTextEdited`; Enter also presses the view's default button.
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Zubafon

T.TextField {
    id: root

    property string iconName
    property bool password: false
    property bool invalid: false
    readonly property var look: Ui.style("LabelStyle", "Body")

    Layout.fillWidth: true
    implicitWidth: Theme.buttonWidth
    implicitHeight: Theme.fieldHeight
    leftPadding: Theme.margin + (iconName === "" ? 0 : Theme.iconSize + Theme.gap)
    rightPadding: Theme.margin
    verticalAlignment: TextInput.AlignVCenter
    font { family: look.fontFamily; pixelSize: look.fontSize }
    color: look.textColor
    selectionColor: Theme.accent
    selectedTextColor: Theme.onAccent
    selectByMouse: true
    echoMode: password ? TextInput.Password : TextInput.Normal
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.name: placeholderText

    background: FieldFrame { focused: root.activeFocus; hovered: root.hovered; invalid: root.invalid }

    Icon { anchors.verticalCenter: parent.verticalCenter; x: Theme.margin; name: root.iconName; color: Theme.quiet }
    ZubLabel {
        anchors { fill: parent; leftMargin: root.leftPadding; rightMargin: root.rightPadding }
        visible: root.length === 0 && root.preeditText === ""
        labelStyle: "Quiet"
        text: root.placeholderText
    }
}
