import QtQuick
import QtQuick.Layouts
import Zubafon

Page {
    title: tr("EDITOR_DUPLICATES_TITLE")
    narrow: true

    ZubLabel { objectName: "message"; wrap: true; lineHeight: Theme.lineHeight; text: view.text }
    RowList {
        objectName: "pairs"
        rows: view.pairs
        rowHeight: Theme.duplicatePairRowHeight

        delegate: ListRow {
            ZubLabel { wrap: true; maximumLineCount: Theme.duplicatePairLines; elide: Text.ElideRight; text: row.text }
        }
    }

    footer: [
        ZubButton { objectName: "noButton"; iconName: "close"; text: tr("GEN_NO"); onClicked: view.Answer(false) },
        ZubButton { objectName: "yesButton"; primary: true; iconName: "check"; text: tr("GEN_YES"); onClicked: view.Answer(true) }
    ]
}
