import QtQuick
import Zubafon

PopUp {
    title: tr(view.replacedName === "" ? "SAVELOAD_EMPTYFILE" : "SAVELOAD_REPLACEFILE")
    message: view.replacedName === "" ? "" : tr("SAVELOAD_REPLACE_TEXT", view.replacedName)
    defaultButton: saveButton

    InputField { id: name; objectName: "inputField"; focus: true; text: view.replacedName; placeholderText: tr("SAVELOAD_NAME") }

    buttons: [
        ZubButton { objectName: "cancelButton"; text: tr("GEN_CANCEL"); onClicked: view.BackPressed() },
        ZubButton { id: saveButton; objectName: "saveButton"; primary: true; iconName: "save"; text: tr("SAVELOAD_SAVEBUTTON"); onClicked: view.SavePressed(name.text) }
    ]
}
