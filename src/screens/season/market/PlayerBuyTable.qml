// Players on offer, from FillPrefabForBuy: what they have done in their careers and what they cost. With `showsClub`
// each names his club; without, the list is one club's squad.
import QtQuick
import QtQuick.Layouts
import Zubafon

Table {
    id: table

    property bool showsClub: false

    // In portrait the club, the behaviour and the career become two lines under the name, made only there: a search
    // makes its rows while the player waits.
    rowHeight: Ui.landscape ? Theme.rowHeightLandscape : Theme.threeLineRowHeight

    TableColumn { heading: tr("GEN_PLAYER"); width: Theme.chipWidth; PositionChip { text: row.position; color: row.positionColor } }
    TableColumn { width: Theme.flagSize; Flag { sprite: row.flag } }
    TableColumn {
        TwoLines {
            PlayerName { player: row }
            Loader {
                active: !Ui.landscape
                visible: active
                Layout.fillWidth: true
                sourceComponent: TwoLines {
                    RowLayout {
                        spacing: Theme.smallGap

                        ClubCaption { visible: table.showsClub; name: row.team; flag: row.teamFlag; alignment: Text.AlignLeft }
                        ZubLabel { objectName: "behaviour"; Layout.fillWidth: !table.showsClub; labelStyle: "Caption"; text: row.behaviour }
                    }
                    CareerLine { objectName: "career"; player: row }
                }
            }
        }
    }
    TableColumn { visible: Ui.landscape; heading: tr("GEN_BEHAVIOUR"); field: "behaviour"; width: Theme.moneyWidth; labelStyle: "Caption" }
    NumberColumn { heading: tr("TEAM_COLUMN_SKILL"); field: "skill"; width: Theme.chipWidth; labelStyle: "Strong" }
    NumberColumn { visible: Ui.landscape; heading: tr("GEN_GOALS"); headingIcon: "sports_soccer"; field: "goals"; width: Theme.countWidth }
    NumberColumn { visible: Ui.landscape; heading: tr("GEN_MATCHES"); headingIcon: "stadium"; field: "matches"; width: Theme.tallyWidth }
    NumberColumn {
        visible: Ui.landscape
        heading: tr("GEN_RED_CARDS")
        headingIcon: "style"
        width: Theme.tallyWidth
        CareerTally { count: row.redCards; sprite: row.redCardIcon }
    }
    NumberColumn {
        visible: Ui.landscape
        heading: tr("GEN_INJURIES")
        headingIcon: "healing"
        width: Theme.tallyWidth
        CareerTally { count: row.injuries; sprite: row.injuryIcon }
    }
    NumberColumn {
        heading: tr("PLAYER_MARKET_VALUE")
        width: Theme.moneyWidth
        ZubLabel { objectName: "price"; text: row.price; horizontalAlignment: Text.AlignRight; color: row.forSale ? Theme.accent : Theme.quiet }
    }
    TableColumn {
        visible: Ui.landscape && table.showsClub
        heading: tr("PLAYERBUY_CLUB")
        width: Theme.clubColumnWidth
        ClubCaption { name: row.team; flag: row.teamFlag; alignment: Text.AlignLeft }
    }
}
