import QtQuick
import QtQuick.Layouts
import Zubafon

Page {
    component Header: Card {
        id: header

        required property var club

        Layout.preferredWidth: 1
        padding: Theme.gap

        RowLayout {
            spacing: Theme.gap

            Crest { sprite: header.club.logo; size: Theme.tabHeightLandscape }
            ZubLabel { labelStyle: "Strong"; text: header.club.name; color: header.club.color }
        }
    }

    title: tr("LEAGUECALENDAR_TITLE")
    subtitle: tr("LEAGUECALENDAR_SUBTITLE")

    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.calendarRoundWidth

        Header { objectName: "myTeam"; club: view.myTeam }
        Header { objectName: "opponentTeam"; club: view.opponentTeam }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        RowList {
            objectName: "rounds"
            // A whole number of rows high, so that the round brought into sight leaves no row cut at the top.
            width: parent.width
            height: Math.max(rowHeight, Math.floor(parent.height / rowHeight) * rowHeight)
            rows: view.rounds
            rowHeight: Ui.landscape ? Theme.rowHeightLandscape : Theme.twoLineRowHeight
            emptyText: tr("LEAGUECALENDAR_EMPTY")
            emptyIcon: "event"

            delegate: ListRow {
                spacing: Theme.smallGap

                CalendarFixture { objectName: "mine"; Layout.leftMargin: -Theme.smallGap; fixture: row.mine }
                Badge { text: row.round; color: Theme.track }
                CalendarFixture { objectName: "theirs"; Layout.rightMargin: -Theme.smallGap; fixture: row.theirs }
            }
        }
    }
    footer: BackButton {}
}
