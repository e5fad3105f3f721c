import QtQuick
import QtQuick.Layouts
import Zubafon

Page {
    title: "National League · Round 9"
    subtitle: "Season 2026 · Portugal, Division 2"
    headerItems: IconButton { objectName: "menu"; buttonStyle: "Flat"; iconName: "menu"; tooltip: tr("GEN_MORE_INFO"); onClicked: view.Note("menu") }

    side: [
        Card {
            Layout.fillHeight: !Ui.landscape
            Layout.preferredWidth: 1

            RowLayout {
                spacing: Theme.gap

                Crest { sprite: view.crest; size: 88 }
                ZubLabel { labelStyle: "Heading"; text: "Atlético Valdouro" }
            }
            ValueLine { label: "Bank"; value: "€ 2,418,300" }
            ValueLine { label: "Seats"; value: "35,000" }
        },
        Card {
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            title: "Next match"

            Plate { Layout.fillWidth: true; text: "SERRALVA"; color: Theme.human }
            Bar { value: 0.7 }
            RowLayout {
                UpdatedZubLabel { objectName: "short"; labelID: "pair"; text: "Home"; Layout.preferredWidth: 1 }
                UpdatedZubLabel { objectName: "long"; labelID: "pair"; text: "Away from home"; Layout.preferredWidth: 1 }
            }
            Spacer {}
        }
    ]

    TabStrip { objectName: "tabs"; tabs: view.tabs; currentIndex: view.tab; onPicked: index => view.tab = index }
    Table {
        objectName: "players"
        visible: view.tab === 0
        rows: view.players

        TableColumn { heading: "Squad · 22"; width: Theme.chipWidth; PositionChip { text: row.position; color: row.positionColor } }
        TableColumn { width: Theme.flagSize; Flag { sprite: row.flag } }
        TableColumn { field: "name" }
        NumberColumn { heading: "Skill"; field: "skill"; labelStyle: "Strong" }
        NumberColumn { heading: "Salary"; field: "salary"; labelStyle: "Quiet"; width: Theme.moneyWidth; visible: Ui.landscape }
        NumberColumn { heading: "Locked"; headingIcon: "lock"; width: Theme.iconSize; Icon { name: row.locked ? "lock" : ""; size: Theme.smallIconSize; color: Theme.human } }
    }
    Table {
        objectName: "tables"
        visible: view.tab === 1
        rows: view.tables
        sectioned: true

        TableColumn { width: Theme.badgeSize; Badge { text: row.place; color: row.zone } }
        TableColumn { width: Theme.crestSize; Crest { sprite: row.crest } }
        TableColumn { field: "name"; colorField: "nameColor" }
        NumberColumn { heading: "Pts"; field: "points"; labelStyle: "Strong" }
    }
    ScrollArea {
        visible: view.tab === 2

        Card {
            title: "Settings"

            InputField { objectName: "name"; iconName: "search"; placeholderText: "Name"; text: view.name; onTextEdited: view.name = text }
            DropDown { objectName: "tactic"; options: ["4-4-2", "4-3-3", "5-3-2"]; currentIndex: view.tactic; onPicked: index => view.tactic = index }
            Slider { objectName: "loan"; to: 40; current: view.loan; onPicked: amount => view.LoanMoved(amount) }
            Toggle { objectName: "sound"; text: "Sound"; checked: view.sound; onChosen: on => view.sound = on }
            CheckBox { objectName: "fixed"; text: "Always on"; checked: true }
            RadioButton { text: "Portrait"; checked: true }
            RadioButton { text: "Landscape"; enabled: false }
            InputArea { placeholderText: "What happened?" }
            ButtonRow {
                ZubButton { objectName: "disabled"; text: "Sell"; enabled: false }
                ZubButton { objectName: "misspelt"; text: "Delete"; buttonStyle: "Danger"; onClicked: view.Note(view.nmae ?? "") }
            }
        }
    }
    RowList {
        objectName: "nothing"
        visible: view.tab === 3
        rows: view.nothing
        emptyText: "No player has been transferred yet."
        delegate: ListRow { ZubLabel { text: row.name } }
    }

    footer: [
        BackButton {},
        ZubButton { iconName: "account_balance"; text: "Finance"; notification: "3" },
        ZubButton { objectName: "match"; Layout.columnSpan: 2; primary: true; iconName: "sports_soccer"; text: "Match"; onClicked: view.Note("match") }
    ]
}
