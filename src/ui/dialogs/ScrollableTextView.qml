import QtQuick
import QtQuick.Layouts
import Zubafon

Page {
    title: view.title
    narrow: true

    Card {
        Layout.fillHeight: true
        padding: Theme.popUpPadding

        ScrollArea {
            objectName: "text"
            focus: true

            ZubLabel { objectName: "message"; wrap: true; lineHeight: Theme.lineHeight; text: view.description }
        }
    }

    footer: [
        BackButton { visible: !view.asks },
        ZubButton { objectName: "noButton"; visible: view.asks; iconName: "close"; text: tr("GEN_NO"); onClicked: view.Answer(false) },
        ZubButton { objectName: "yesButton"; visible: view.asks; primary: true; iconName: "check"; text: tr("GEN_YES"); onClicked: view.Answer(true) }
    ]
}
