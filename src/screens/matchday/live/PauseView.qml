import QtQuick
import Zubafon

PopUp {
    title: tr("PAUSE_TITLE")
    defaultButton: okButton

    ButtonRow {
        ZubButton { objectName: "optionsButton"; iconName: "settings"; text: tr("PAUSE_OPTIONS"); onClicked: view.OptionsPressed() }
        ZubButton { objectName: "coachesButton"; iconName: "groups"; text: tr("PAUSE_COACHES"); onClicked: view.CoachesPressed() }
    }
    ZubButton {
        id: okButton
        objectName: "okButton"
        primary: true
        iconName: "play_arrow"
        text: tr("PAUSE_RESUME")
        onClicked: view.Close()
    }
}
