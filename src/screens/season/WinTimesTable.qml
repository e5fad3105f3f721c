// Coaches, clubs or competitions, each with its number of titles.
import QtQuick
import Zubafon

Table {
    id: root

    property string nameHeading

    emptyIcon: "emoji_events"

    TableColumn { heading: root.nameHeading; width: Theme.crestSize; Crest { sprite: row.sprite } }
    TableColumn { field: "name"; colorField: "color" }
    NumberColumn { heading: tr("TITLES_COUNT"); field: "wins"; labelStyle: "Strong" }
}
