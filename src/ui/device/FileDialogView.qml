import QtQuick
import QtQuick.Dialogs
import Zubafon

ViewRoot {
    Rectangle { anchors.fill: parent; color: Theme.scrim }
    FileDialog {
        id: dialog
        title: tr(view.saves ? "SHARE_SAVE_COPY" : "GALLERY_TITLE")
        acceptLabel: tr("GEN_OK")
        rejectLabel: tr("GEN_CANCEL")
        fileMode: view.saves ? FileDialog.SaveFile : FileDialog.OpenFile
        nameFilters: view.saves ? [] : [tr("GALLERY_FILTER") + " (*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG)"]
        currentFolder: view.folder
        onAccepted: view.Choose(selectedFile.toString())
        onRejected: view.BackPressed()
    }

    Component.onCompleted: Qt.callLater(() => {
        if (view.saves) {
            dialog.selectedFile = view.file
        }
        dialog.open()
    })
}
