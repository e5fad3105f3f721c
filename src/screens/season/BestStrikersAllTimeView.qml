import QtQuick
import Zubafon

Page {
    title: tr("BESTSTRIKERS_ALLTIME_TITLE")
    subtitle: tr("BESTSTRIKERS_ALLTIME_SUBTITLE")
    narrow: true

    Table {
        objectName: "strikers"
        rows: view.strikers

        NumberColumn { field: "place"; width: Theme.flagSize; labelStyle: "Caption" }
        TableColumn { heading: tr("BESTSTRIKERS_PLAYER"); field: "name" }
        TableColumn { heading: tr("BESTSTRIKERS_CLUB"); width: Theme.flagSize; Flag { sprite: row.flag } }
        TableColumn { width: Theme.clubCellWidth; ClubCell { height: Theme.crestSize; padding: 0; club: row.club } }
        NumberColumn { heading: tr("STANDINGS_GOALS"); field: "goals"; width: Theme.chipWidth; labelStyle: "Strong" }
    }
    footer: BackButton {}
}
