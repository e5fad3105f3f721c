import QtQuick
import QtQuick.Layouts
import Zubafon

PopUp {
    title: tr("SHARE_TITLE")

    ScrollArea {
        ZubImage { visible: sprite !== ""; Layout.fillWidth: true; implicitHeight: Theme.pictureSize * 1.5; sprite: view.preview }
        ZubLabel { visible: view.recipient !== ""; labelStyle: "Caption"; text: tr("SHARE_RECIPIENT", view.recipient) }
        ZubLabel { objectName: "subject"; visible: text !== ""; labelStyle: "Strong"; wrap: true; text: view.subject }
        Repeater {
            objectName: "files"
            model: view.files

            RowLayout {
                spacing: Theme.gap

                Icon { name: "attach_file"; color: Theme.quiet }
                ZubLabel { text: modelData.name }
                ZubButton {
                    objectName: "saveCopyButton"
                    Layout.fillWidth: false
                    implicitHeight: Theme.rowHeight
                    iconName: "save_alt"
                    text: tr("SHARE_SAVE_COPY")
                    onClicked: modelData.save()
                }
            }
        }
        ZubLabel { objectName: "text"; visible: text !== ""; labelStyle: "Caption"; wrap: true; text: view.text }
    }
    ButtonRow {
        ZubButton { objectName: "folderButton"; visible: view.files.length > 0; iconName: "folder_open"; text: tr("SHARE_OPEN_FOLDER"); onClicked: view.OpenFolder() }
        ZubButton { objectName: "emailButton"; primary: true; iconName: "mail"; text: tr("SHARE_EMAIL"); onClicked: view.StartEmail() }
    }
    ZubButton { objectName: "closeButton"; buttonStyle: "Flat"; text: tr("GEN_CLOSE"); onClicked: view.BackPressed() }
}
