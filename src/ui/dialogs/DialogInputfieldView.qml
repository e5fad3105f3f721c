import QtQuick
import Zubafon

PopUp {
    title: view.header
    message: view.title
    defaultButton: yesButton

    InputField { objectName: "inputfield"; focus: true; placeholderText: view.placeholder; onTextEdited: view.text = text }

    buttons: [
        ZubButton { objectName: "noButton"; iconName: "close"; text: tr("GEN_CANCEL"); onClicked: view.BackPressed() },
        ZubButton { id: yesButton; objectName: "yesButton"; primary: true; iconName: "check"; text: tr("GEN_OK"); onClicked: view.YesButton() }
    ]
}
