import QtQuick
import Zubafon

Page {
    title: tr("TEAM_FINANCETICKETSBUTTON")
    subtitle: tr("TICKETS_SUBTITLE")

    Table {
        objectName: "receipts"
        rows: view.receipts
        rowHeight: Ui.landscape ? Theme.rowHeightLandscape : Theme.twoLineRowHeight
        emptyText: tr("TICKETS_EMPTY")
        emptyIcon: "confirmation_number"

        TableColumn { heading: tr("TICKETS_OPPONENT"); width: Theme.crestSize; Crest { sprite: row.opponentShirt } }
        TableColumn {
            TwoLines {
                ZubLabel { objectName: "opponent"; text: row.opponentName }
                ZubLabel { visible: !Ui.landscape; labelStyle: "Caption"; text: row.match }
            }
        }
        TableColumn { visible: Ui.landscape; heading: tr("TICKETS_MATCH"); field: "match"; width: Theme.ticketsMatchWidth; labelStyle: "Caption" }
        NumberColumn { visible: Ui.landscape; heading: tr("TICKETS_PRICE"); field: "tickets"; width: Theme.ticketsPriceWidth; labelStyle: "Quiet" }
        NumberColumn {
            heading: tr("TICKETS_ATTENDANCE")
            width: Theme.ticketsAttendanceWidth
            TwoLines {
                ZubLabel { objectName: "attendance"; text: row.attendance; horizontalAlignment: Text.AlignRight }
                ZubLabel { visible: !Ui.landscape; labelStyle: "Caption"; text: tr("TICKETS_PRICE_EACH", row.tickets); horizontalAlignment: Text.AlignRight }
            }
        }
        NumberColumn { heading: tr("TICKETS_INCOME"); field: "income"; width: Theme.bankMoneyWidth; labelStyle: "Strong" }
    }
    footer: BackButton {}
}
