import QtQuick
import Zubafon

PopUp {
    title: view.title
    message: view.description
    defaultButton: view.asks ? yesButton : okButton

    CheckBox {
        objectName: "checkBoxButton"
        visible: view.hasCheckBox
        text: view.checkBoxText
        checked: view.isChecked
        onChosen: on => view.isChecked = on
    }

    buttons: [
        ZubButton { objectName: "moreInfoButton"; visible: view.hasMoreInfo; iconName: "info"; text: tr("GEN_MORE_INFO"); onClicked: view.MoreInfoPressed() },
        ZubButton { objectName: "cancelButton"; visible: view.hasCancel; iconName: "close"; text: tr("GEN_CANCEL"); onClicked: view.CancelPressed() },
        ZubButton { objectName: "noButton"; visible: view.asks; iconName: "close"; text: tr("GEN_NO"); onClicked: view.NoPressed() },
        ZubButton { id: yesButton; objectName: "yesButton"; visible: view.asks; primary: true; iconName: "check"; text: tr("GEN_YES"); onClicked: view.YesPressed() },
        ZubButton { id: okButton; objectName: "okButton"; visible: !view.asks; primary: true; iconName: "check"; text: tr("GEN_OK"); onClicked: view.OkPressed() }
    ]
}
