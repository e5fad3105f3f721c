import QtQuick
import Zubafon

CompetitionPage {
    title: tr("BESTSTRIKERS_TITLE")

    Table {
        objectName: "strikers"
        rows: view.strikers
        sectioned: true
        emptyText: tr("BESTSTRIKERS_EMPTY")
        emptyIcon: "sports_soccer"

        TableColumn { ZubLabel { text: row.name; labelStyle: row.isScorer ? "Body" : "Quiet" } }
        TableColumn {
            heading: tr("BESTSTRIKERS_CLUB")
            width: Theme.clubCellWidth
            ClubCell { height: Theme.crestSize; padding: 0; club: row.club }
        }
        NumberColumn { heading: tr("STANDINGS_GOALS"); field: "goals"; labelStyle: "Strong" }
    }
}
