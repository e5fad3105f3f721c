import QtQuick
import Zubafon

Page {
    title: tr("TITLES_BY_YEAR")
    subtitle: view.season

    TopTabs { objectName: "yearTabs" }
    RowList {
        objectName: "winners"
        rows: view.winners
        emptyText: tr("TITLES_EMPTY")
        emptyIcon: "emoji_events"
        delegate: LastWinnersRow { labelWidth: Theme.winnersCompetitionWidth }
    }
    footer: BackButton {}
}
