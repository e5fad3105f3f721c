import QtQuick
import QtQuick.Layouts
import Zubafon

Page {
    title: tr("EDITOR_SELECT_FILE")
    subtitle: view.inputSelection !== "" ? view.inputSelection : tr("BROWSER_HINT")
    narrow: true
    defaultButton: selectButton

    ButtonRow {
        IconButton {
            objectName: "upButton"
            size: Theme.fieldHeight
            enabled: view.canGoUp
            iconName: "arrow_upward"
            tooltip: tr("BROWSER_UP")
            onClicked: view.GoToParentFolder()
        }
        InputField {
            objectName: "currentPathField"
            text: view.path
            Accessible.name: tr("BROWSER_FOLDER")
            onEditingFinished: {
                if (text !== view.path) {
                    view.CorrectInputPath(text)
                    text = Qt.binding(() => view.path)
                }
            }
        }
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
