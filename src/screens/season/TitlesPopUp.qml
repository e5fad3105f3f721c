import QtQuick
import Zubafon

PopUp {
    title: view.name
    titleColor: view.color
    sprite: view.logo
    defaultButton: closeButton

    WinTimesTable {
        objectName: "titles"
        rows: view.titles
        color: Theme.page
        backdrop: Theme.card
        nameHeading: tr("TITLES_COMPETITION")
        emptyText: tr("TITLES_NONE")
    }
    buttons: ZubButton { id: closeButton; objectName: "closeButton"; text: tr("GEN_CLOSE"); onClicked: view.BackPressed() }
}
