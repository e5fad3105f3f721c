import QtQuick
import QtQuick.Layouts
import Zubafon

Page {
    title: tr("TEAM_FINANCEPLAYERBUYBUTTON")
    subtitle: tr("PLAYERBUY_MONEYTOTAL", view.money)
    narrow: !view.showResults
    defaultButton: view.showResults ? null : searchButton

    ScrollArea {
        objectName: "searchForm"
        visible: !view.showResults

        Card {
            padding: Theme.popUpPadding
            spacing: Theme.margin

            InputField {
                objectName: "nameInput"
                iconName: "search"
                placeholderText: tr("PLAYERBUY_NAME")
                text: view.playerName
                onTextEdited: view.NameEdited(text)
            }
            SkillPick {
                sliderName: "minSkillSlider"
                label: tr("PLAYERBUY_MINSKILL")
                from: view.skillLowest
                to: view.skillHighest
                skill: view.minSkill
                onPicked: skill => view.OnMinSkillValueChange(skill)
            }
            SkillPick {
                sliderName: "maxSkillSlider"
                label: tr("PLAYERBUY_MAXSKILL")
                from: view.skillLowest
                to: view.skillHighest
                skill: view.maxSkill
                onPicked: skill => view.OnMaxSkillValueChange(skill)
            }
            SearchPick { objectName: "positionButton"; label: tr("GEN_POSITION"); value: view.position; onClicked: view.PositionPressed() }
            SearchPick { objectName: "behaviourButton"; label: tr("GEN_BEHAVIOUR"); value: view.behaviour; onClicked: view.BehaviourPressed() }
            Toggle { objectName: "starToggle"; text: tr("PLAYERBUY_STARS"); checked: view.starPlayer; onChosen: on => view.StarChosen(on) }
            Toggle {
                objectName: "nationalityToggle"
                text: tr("PLAYERBUY_SAME_COUNTRY", view.countryOf)
                checked: view.sameNationality
                onChosen: on => view.NationalityChosen(on)
            }
            ZubLabel { labelStyle: "Caption"; wrap: true; text: tr("PLAYERBUY_SEARCHLIMIT", view.searchLimit) }
        }
    }
    RowLayout {
        Layout.fillHeight: false
        visible: view.showResults
        spacing: Theme.gap

        ZubButton {
            objectName: "sortFieldButton"
            Layout.fillWidth: !Ui.landscape
            implicitWidth: Theme.buttonWidth
            implicitHeight: Theme.fieldHeight
            iconName: "sort"
            text: tr(view.sortFieldKey)
            onClicked: view.OnSortFieldClick()
        }
        ZubButton {
            objectName: "sortOrderButton"
            Layout.fillWidth: !Ui.landscape
            implicitWidth: Theme.buttonWidth
            implicitHeight: Theme.fieldHeight
            iconName: view.ascends ? "arrow_upward" : "arrow_downward"
            text: tr(view.sortOrderKey)
            onClicked: view.OnSortOrderClick()
        }
        IconButton {
            objectName: "sortOptionsButton"
            size: Theme.fieldHeight
            iconName: "tune"
            tooltip: tr("SORT_FIELD_TITLE")
            onClicked: view.OnSortFieldAllOptions()
        }
        ZubLabel {
            visible: Ui.landscape
            labelStyle: "Caption"
            horizontalAlignment: Text.AlignRight
            text: tr("PLAYERBUY_SEARCHLIMIT", view.searchLimit)
        }
    }
    PlayerBuyTable {
        objectName: "players"
        visible: view.showResults
        rows: view.players
        showsClub: true
        emptyText: tr("PLAYERBUY_NOPLAYERSFOUND")
        emptyIcon: "person_search"
    }
    footer: [
        BackButton {},
        ZubButton {
            id: searchButton
            objectName: "searchButton"
            visible: !view.showResults
            primary: true
            iconName: "search"
            text: tr("PLAYERBUY_SEARCH")
            onClicked: view.ApplySearch()
        },
        ZubButton {
            objectName: "newSearchButton"
            visible: view.showResults
            iconName: "manage_search"
            text: tr("PLAYERBUY_NEW_SEARCH")
            onClicked: view.SearchPressed()
        }
    ]
}
