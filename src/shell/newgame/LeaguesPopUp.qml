import QtQuick
import QtQuick.Layouts
import Zubafon

Page {
    title: tr("NEWGAME_TITLE")
    subtitle: view.totalCountriesAndTeams
    defaultButton: yesButton

    GridLayout {
        flow: Ui.landscape ? GridLayout.LeftToRight : GridLayout.TopToBottom
        rowSpacing: Theme.gap
        columnSpacing: Theme.gap

        RowList {
            objectName: "countries"
            Layout.preferredWidth: Theme.popUpWidth
            Layout.preferredHeight: Theme.rowHeight
            rows: view.countries
            emptyText: tr("NEWGAME_NO_COUNTRIES")
            heading: RowLayout {
                CheckBox {
                    objectName: "selectAllToggle"
                    Layout.leftMargin: Theme.smallGap
                    implicitHeight: Theme.headingHeight
                    visible: view.anySelectable
                    text: tr("NEWGAME_ALL_COUNTRIES")
                    checked: view.allSelected
                    onChosen: on => view.SelectAllCountries(on)

                    Icon {
                        objectName: "selectAllSomeCheck"
                        anchors.verticalCenter: parent.verticalCenter
                        x: parent.markX
                        width: parent.markWidth
                        visible: view.someSelected
                        name: "remove"
                        color: Theme.accent
                    }
                }
                ZubLabel { rightPadding: Theme.margin; labelStyle: "Caption"; text: tr("GEN_NUMBER_OF_TEAMS"); horizontalAlignment: Text.AlignRight }
            }
            delegate: ListRow {
                enabled: row.selectable
                pressable: true
                onClicked: row.toggle(!row.ticked)

                CheckBox {
                    objectName: "toggle"
                    implicitHeight: Theme.rowHeightLandscape
                    horizontalPadding: 0
                    focusPolicy: Qt.NoFocus
                    checked: row.ticked
                    Accessible.name: row.countryName
                    onChosen: on => row.toggle(on)
                }
                Flag { Layout.leftMargin: Theme.smallGap; sprite: row.flag }
                ZubLabel { text: row.countryName; color: row.selectable ? Theme.text : Theme.disabled }
                Icon { objectName: "alertIcon"; visible: row.tooSmall; name: "warning"; size: Theme.smallIconSize; color: Theme.human }
                ZubLabel { Layout.fillWidth: false; labelStyle: "Quiet"; text: row.numberOfTeams }
            }
        }
        Card {
            Layout.preferredWidth: Theme.popUpWidth
            Layout.fillHeight: Ui.landscape
            padding: Theme.smallGap

            ScrollArea {
                spacing: 0

                ZubLabel { Layout.preferredHeight: Theme.rowHeight; leftPadding: Theme.smallGap; text: tr("NEWGAME_NATIONAL_LEAGUES") }
                DivisionSliders { objectName: "nationalLeague"; shape: view.nationalLeague }
                Divider {}
                Toggle {
                    objectName: "regionalLeagueToggle"
                    text: tr("NEWGAME_REGIONAL_LEAGUES")
                    checked: view.playRegionalLeagues
                    onChosen: on => view.PlayRegionalLeague(on)
                }
                Divider {}
                Toggle {
                    objectName: "internationalLeagueToggle"
                    text: tr("NEWGAME_INTERNATIONAL_LEAGUES")
                    checked: view.playInternationalLeagues
                    onChosen: on => view.PlayInternationalLeague(on)
                }
                Divider {}
                Toggle {
                    objectName: "superLeagueToggle"
                    text: tr("NEWGAME_SUPER_LEAGUE")
                    checked: view.playSuperLeague
                    onChosen: on => view.PlaySuperLeague(on)
                }
                DivisionSliders { objectName: "superLeague"; visible: view.playSuperLeague; shape: view.superLeague }
            }
        }
    }

    footer: [
        BackButton {},
        ZubButton { id: yesButton; objectName: "yesButton"; primary: true; iconName: "arrow_forward"; text: tr("NEWGAME_CONTINUE"); onClicked: view.YesPressed() }
    ]
}
