import QtQuick
import QtQuick.Layouts
import Zubafon

Page {
    title: tr("PLAYER_SELL_TITLE")
    subtitle: tr("PLAYERBUY_MONEYTOTAL", view.money)
    sprite: view.logo

    Card {
        visible: view.mustSell

        ZubLabel { objectName: "mustSell"; wrap: true; color: Theme.trouble; text: tr("PLAYER_SELL_IN_DEBT") }
    }
    Table {
        objectName: "players"
        rows: view.players
        rowHeight: Ui.landscape ? Theme.rowHeightLandscape : Theme.twoLineRowHeight

        TableColumn { heading: tr("GEN_PLAYER"); width: Theme.chipWidth; PositionChip { text: row.position; color: row.positionColor } }
        TableColumn { width: Theme.flagSize; Flag { sprite: row.flag } }
        TableColumn {
            TwoLines {
                PlayerName { player: row }
                ZubLabel { visible: !Ui.landscape; labelStyle: "Caption"; text: row.behaviour }
            }
        }
        TableColumn { visible: Ui.landscape; heading: tr("GEN_BEHAVIOUR"); field: "behaviour"; width: Theme.moneyWidth; labelStyle: "Caption" }
        NumberColumn { heading: tr("TEAM_COLUMN_SKILL"); field: "skill"; width: Theme.chipWidth; labelStyle: "Strong" }
        NumberColumn { heading: tr("GEN_GOALS"); headingIcon: "sports_soccer"; field: "goals"; width: Theme.countWidth }
        NumberColumn {
            heading: tr("PLAYER_BEST_OFFER")
            width: Theme.moneyWidth

            TwoLines {
                ZubLabel { text: row.offer; horizontalAlignment: Text.AlignRight; color: row.lock === "" && row.buyer !== "" ? Theme.accent : Theme.quiet }
                ClubCaption { visible: !Ui.landscape && row.buyer !== ""; name: row.buyer; flag: row.buyerFlag }
            }
        }
        TableColumn { visible: Ui.landscape; width: Theme.clubColumnWidth; ClubCaption { name: row.buyer; flag: row.buyerFlag; alignment: Text.AlignLeft } }
        TableColumn { width: Theme.iconSize; LockButton { sprite: row.lock; onClicked: view.IconButton() } }
    }
    footer: BackButton { visible: !view.mustSell }
}
