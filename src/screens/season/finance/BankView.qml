import QtQuick
import Zubafon

Page {
    title: tr("BANK_TITLE")
    subtitle: tr("BANK_BALANCE", view.balance)

    Table {
        objectName: "moves"
        rows: view.moves
        rowHeight: Ui.landscape ? Theme.rowHeightLandscape : Theme.twoLineRowHeight
        emptyText: tr("BANK_EMPTY")
        emptyIcon: "receipt_long"

        TableColumn { heading: tr("BANK_DESCRIPTION"); field: "description" }
        // In portrait the balance goes under the amount, to leave the description its room.
        NumberColumn {
            heading: Ui.landscape ? tr("BANK_MOVEMENT") : tr("BANK_MOVEMENT_BALANCE")
            width: Theme.bankMoneyWidth
            TwoLines {
                ZubLabel { objectName: "movement"; text: row.movement; color: row.spent ? Theme.trouble : Theme.text; horizontalAlignment: Text.AlignRight }
                ZubLabel { visible: !Ui.landscape; labelStyle: "Caption"; text: row.balance; horizontalAlignment: Text.AlignRight }
            }
        }
        NumberColumn { visible: Ui.landscape; heading: tr("BANK_ROW_BALANCE"); field: "balance"; width: Theme.bankMoneyWidth; labelStyle: "Strong" }
    }
    footer: BackButton {}
}
