import QtQuick
import QtQuick.Layouts
import Zubafon

Page {
    title: view.clubName
    subtitle: view.saleMode ? tr("PLAYERLIST_BUYING_FOR", view.buyer, view.money) : tr("PLAYERLIST_SQUAD", view.squadSize)
    sprite: view.logo

    Loader {
        Layout.fillWidth: true
        Layout.fillHeight: true
        sourceComponent: view.saleMode ? saleTable : squadTable
    }
    Component {
        id: saleTable

        PlayerBuyTable {
            objectName: "players"
            rows: view.players
            emptyText: tr("PLAYERLIST_EMPTY")
            emptyIcon: "groups"
        }
    }
    Component {
        id: squadTable

        Table {
            objectName: "players"
            rows: view.players
            rowHeight: Ui.landscape ? Theme.rowHeightLandscape : Theme.twoLineRowHeight
            emptyText: tr("PLAYERLIST_EMPTY")
            emptyIcon: "groups"

            TableColumn { heading: tr("GEN_PLAYER"); width: Theme.chipWidth; PositionChip { text: row.position; color: row.positionColor } }
            TableColumn { width: Theme.flagSize; Flag { sprite: row.flag } }
            TableColumn {
                TwoLines {
                    PlayerName { player: row }
                    ZubLabel { visible: !Ui.landscape; labelStyle: "Caption"; text: row.behaviour }
                }
            }
            TableColumn { visible: Ui.landscape; heading: tr("GEN_NATIONALITY"); field: "nationality"; width: Theme.clubColumnWidth; labelStyle: "Caption" }
            TableColumn { visible: Ui.landscape; heading: tr("GEN_BEHAVIOUR"); field: "behaviour"; width: Theme.moneyWidth; labelStyle: "Caption" }
            NumberColumn { heading: tr("TEAM_COLUMN_SKILL"); field: "skill"; width: Theme.chipWidth; labelStyle: "Strong" }
            NumberColumn { heading: tr("GEN_GOALS"); headingIcon: "sports_soccer"; field: "goals"; width: Theme.countWidth }
            NumberColumn { heading: tr("PLAYER_MARKET_VALUE"); field: "value"; width: Theme.moneyWidth; labelStyle: "Quiet" }
        }
    }
    footer: [
        BackButton {},
        // In portrait the three share the footer with Back as icons.
        ZubButton {
            objectName: "balanceButton"
            visible: view.showMoreInfo
            iconName: "bar_chart"
            tooltip: tr("MENU_TEAMSEASONBALANCE")
            text: Ui.landscape ? tooltip : ""
            onClicked: view.BalancePressed()
        },
        ZubButton {
            objectName: "bankButton"
            visible: view.showMoreInfo
            iconName: "receipt_long"
            tooltip: tr("TEAM_FINANCEBANKBUTTON")
            text: Ui.landscape ? tooltip : ""
            onClicked: view.BankPressed()
        },
        ZubButton {
            objectName: "standingsButton"
            visible: view.showMoreInfo
            iconName: "format_list_numbered"
            tooltip: tr("TEAM_SEASONSTANDINGSBUTTON")
            text: Ui.landscape ? tooltip : ""
            onClicked: view.StandingsPressed()
        }
    ]
}
