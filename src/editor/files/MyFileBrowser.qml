import QtQuick
import QtQuick.Layouts
import Zubafon

Page {
    title: tr("EDITOR_SELECT_FILE")
    subtitle: view.inputSelection !== "" ? view.inputSelection : tr("BROWSER_HINT")
    narrow: true
    defaultButton: selectButton

    FolderBar {
        path: view.path
        canGoUp: view.canGoUp
        onUpPressed: view.GoToParentFolder()
        onPathTyped: typed => view.CorrectInputPath(typed)
    }
    RowList {
        objectName: "items"
        rows: view.items
        rowHeight: Theme.fieldHeight
        emptyText: tr(view.emptyKey)
        emptyIcon: "folder_open"
        delegate: ListRow {
            Icon { name: row.isFolder ? "folder" : "description"; color: row.isFolder ? Theme.quiet : Theme.accent }
            ZubLabel { text: row.name }
        }
    }

    footer: [
        BackButton {},
        ZubButton { id: selectButton; objectName: "selectionButton"; primary: true; enabled: view.hasSelection; text: tr("BROWSER_OPEN"); onClicked: view.ReturnSelectedFile() }
    ]
}
