import QtQuick
import QtQuick.Layouts
import Zubafon

PopUp {
    title: view.title
    tall: true

    InputField {
        objectName: "searchField"
        iconName: "search"
        text: view.search
        placeholderText: view.placeholder
        onTextEdited: view.SearchField(text)
    }
    RowList {
        objectName: "rows"
        rows: view.rows
        backdrop: Theme.card
        rowHeight: Theme.fieldHeight
        emptyText: tr("EDITOR_NOTHING_FOUND")
        emptyIcon: "search_off"

        delegate: ListRow {
            Crest { objectName: "flagOrLogo"; sprite: row.icon; tint: row.tint; size: Theme.flagSize }
            ZubLabel { objectName: "nameText"; text: row.name }
            Icon { name: "chevron_right"; color: Theme.quiet }
        }
    }
    buttons: [
        BackButton {}
    ]
}
