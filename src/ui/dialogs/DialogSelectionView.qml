import QtQuick
import Zubafon

PopUp {
    title: view.header
    defaultButton: okButton

    ScrollArea {
        objectName: "options"
        spacing: 0

        Repeater {
            model: view.options

            RadioButton { text: modelData; checked: view.chosen === index; onChosen: view.chosen = index }
        }
    }

    buttons: [
        ZubButton { objectName: "cancelButton"; visible: view.canCancel; iconName: "close"; text: tr("GEN_CANCEL"); onClicked: view.BackPressed() },
        ZubButton { id: okButton; objectName: "okButton"; primary: true; iconName: "check"; text: tr("GEN_OK"); onClicked: view.OkButton() }
    ]
}
