// Several lines of typed text; it grows with them. Report `onTextChanged`.
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Zubafon

T.TextArea {
    id: root

    property bool invalid: false
    property int maximumLength: 32767
    readonly property var look: Ui.style("LabelStyle", "Body")

    Layout.fillWidth: true
    implicitWidth: Theme.buttonWidth
    implicitHeight: Math.max(Theme.fieldHeight * 2.5, contentHeight + 2 * padding)
    padding: Theme.margin
    textFormat: TextEdit.PlainText
    wrapMode: TextEdit.Wrap
    font { family: look.fontFamily; pixelSize: look.fontSize }
    color: look.textColor
    selectionColor: Theme.accent
    selectedTextColor: Theme.onAccent
    selectByMouse: true
    Accessible.name: placeholderText
    // What has just been typed or pasted ends at the cursor.
    onLengthChanged: if (length > maximumLength) remove(Math.max(0, cursorPosition - (length - maximumLength)), Math.max(cursorPosition, length - maximumLength))

    background: FieldFrame { focused: root.activeFocus; hovered: root.hovered; invalid: root.invalid }

    ZubLabel {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: root.padding }
        visible: root.length === 0 && root.preeditText === ""
        labelStyle: "Quiet"
        wrap: true
        text: root.placeholderText
    }
}
