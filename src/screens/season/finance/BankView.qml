import QtQuick
import Zubafon

Page {
    title: tr("BANK_TITLE")
    subtitle: tr("BANK_BALANCE", view.balance)

    Table {
        objectName: "moves"
        rows: view.moves
        emptyText: tr("BANK_EMPTY")
        emptyIcon: "receipt_long"

        TableColumn { heading: tr("BANK_DESCRIPTION"); field: "description" }
        NumberColumn {
            heading: tr("BANK_MOVEMENT")
            width: Theme.bankMoneyWidth
            ZubLabel { text: row.movement; color: row.spent ? Theme.trouble : Theme.text; horizontalAlignment: Text.AlignRight }
        }
        NumberColumn { heading: tr("BANK_ROW_BALANCE"); field: "balance"; width: Theme.bankMoneyWidth; labelStyle: "Strong" }
    }
    footer: BackButton {}
}
