// A captioned input that edits the view's text of the same name.
import QtQuick
import QtQuick.Layouts
import Zubafon

ColumnLayout {
    id: root

    required property string name
    property alias caption: label.text
    property alias iconName: input.iconName
    property alias placeholderText: input.placeholderText
    property alias password: input.password
    property alias maximumLength: input.maximumLength

    function takeKeyboard() {
        input.forceActiveFocus()
    }

    Layout.fillHeight: false
    Layout.preferredWidth: Theme.buttonWidth
    spacing: Theme.smallGap / 2

    ZubLabel { id: label; labelStyle: "Caption" }
    InputField {
        id: input
        objectName: root.name
        text: view[root.name]
        Accessible.name: label.text
        onTextEdited: view[root.name] = text
    }
}
