import QtQuick
import QtQuick.Layouts
import Zubafon

Page {
    title: tr("PLAYER_MARKET")
    subtitle: tr("PLAYERMARKET_KEPT", view.kept)

    Table {
        objectName: "transfers"
        rows: view.transfers
        rowHeight: Ui.landscape ? Theme.rowHeightLandscape : Theme.twoLineRowHeight
        emptyText: tr("PLAYERMARKET_EMPTY")
        emptyIcon: "swap_horiz"

        TableColumn {
            heading: tr("GEN_PLAYER")
            width: Theme.chipWidth
            PositionChip { visible: row.position !== ""; text: row.position; color: row.positionColor }
        }
        TableColumn {
            TwoLines {
                ZubLabel { text: row.playerName }
                ZubLabel { visible: !Ui.landscape; labelStyle: "Caption"; text: row.nationality }
            }
        }
        TableColumn { visible: Ui.landscape; heading: tr("GEN_NATIONALITY"); field: "nationality"; width: Theme.clubColumnWidth; labelStyle: "Caption" }
        NumberColumn { heading: tr("TEAM_COLUMN_SKILL"); field: "skill"; width: Theme.chipWidth; labelStyle: "Strong" }
        TableColumn {
            heading: Ui.landscape ? tr("PLAYERMARKET_FROM") : tr("PLAYERMARKET_FROM_TO")
            width: Ui.landscape ? Theme.clubColumnWidth : Theme.transferClubsWidth
            TwoLines {
                ZubLabel { text: row.fromTeam; color: row.fromColor }
                ZubLabel { visible: !Ui.landscape; text: row.toTeam; color: row.toColor }
            }
        }
        TableColumn {
            visible: Ui.landscape
            heading: tr("PLAYERMARKET_TO")
            width: Theme.clubColumnWidth
            ZubLabel { text: row.toTeam; color: row.toColor }
        }
        NumberColumn { heading: tr("PLAYERMARKET_PRICE"); field: "price"; width: Theme.moneyWidth }
    }
    footer: BackButton {}
}
