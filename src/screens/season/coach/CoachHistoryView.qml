import QtQuick
import Zubafon

Page {
    title: tr("COACHHISTORY_TITLE")
    subtitle: view.coach
    sprite: view.logo
    narrow: true

    Table {
        objectName: "history"
        rows: view.history
        rowHeight: Theme.twoLineRowHeight
        emptyText: tr("COACHHISTORY_EMPTY")
        emptyIcon: "history"

        TableColumn { heading: tr("GEN_SEASON"); field: "year"; width: Theme.numberWidth; labelStyle: "Quiet" }
        TableColumn { width: Theme.eventIconSize; Crest { sprite: row.icon; size: Theme.eventIconSize } }
        TableColumn { heading: tr("COACHHISTORY_EVENT"); field: "event"; labelStyle: "Strong" }
        TableColumn { heading: tr("COACHHISTORY_WHERE"); ZubLabel { text: row.desc; wrap: true; maximumLineCount: 2; labelStyle: "Caption" } }
    }
    footer: BackButton {}
}
