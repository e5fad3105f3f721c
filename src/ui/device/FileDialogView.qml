import QtQuick
import QtQuick.Layouts
import Zubafon

PopUp {
    title: tr(view.saves ? "SHARE_SAVE_COPY" : "GALLERY_TITLE")
    tall: true
    maximumWidth: Ui.landscape ? Theme.formWidth : Theme.popUpWidth
    defaultButton: okButton
    Component.onCompleted: if (view.saves) fileName.forceActiveFocus()

    FolderBar { path: view.path; canGoUp: view.canGoUp; onUpPressed: view.GoUp(); onPathTyped: typed => view.GoTo(typed) }
    Item {
        // The preview stands beside the list in landscape, and under it in portrait.
        readonly property real previewRoom: view.saves ? 0 : Theme.pictureSize * 1.5 + Theme.gap

        Layout.fillWidth: true
        Layout.fillHeight: true

        RowList {
            objectName: "items"
            width: parent.width - (Ui.landscape ? parent.previewRoom : 0)
            height: parent.height - (Ui.landscape ? 0 : parent.previewRoom)
            rows: view.items
            color: Theme.page
            backdrop: Theme.card
            emptyText: tr(view.emptyKey === "BROWSER_FOLDER_EMPTY" && !view.saves ? "GALLERY_EMPTY" : view.emptyKey)
            emptyIcon: "folder_open"
            delegate: ListRow {
                Icon { name: row.icon; color: row.icon === "folder" ? Theme.quiet : Theme.accent }
                ZubLabel { text: row.name }
            }
        }
        Rectangle {
            visible: !view.saves
            anchors { right: parent.right; bottom: parent.bottom }
            width: Ui.landscape ? parent.previewRoom - Theme.gap : parent.width
            height: Ui.landscape ? parent.height : parent.previewRoom - Theme.gap
            radius: Theme.radius
            color: Theme.page

            Icon { anchors.centerIn: parent; visible: view.preview === ""; name: "image"; size: Theme.pictureSize / 2; color: Theme.track }
            ZubImage { objectName: "preview"; anchors { fill: parent; margins: Theme.gap } sprite: view.preview }
        }
    }
    InputField {
        id: fileName
        objectName: "fileName"
        visible: view.saves
        iconName: "description"
        placeholderText: tr("SHARE_FIELD_NAME")
        text: view.fileName
        onTextEdited: view.fileName = text
    }

    buttons: [
        ZubButton { objectName: "cancelButton"; text: tr("GEN_CANCEL"); onClicked: view.BackPressed() },
        ZubButton {
            id: okButton
            objectName: "okButton"
            primary: true
            enabled: view.fileName.trim() !== ""
            text: tr(view.saves ? "FILE_DIALOG_SAVE" : "FILE_DIALOG_CHOOSE")
            onClicked: view.Accept()
        }
    ]
}
