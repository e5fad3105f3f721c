import QtQuick
import QtQuick.Layouts
import Zubafon

PopUp {
    title: view.title
    defaultButton: yesButton

    component Fact: ValueLine { visible: value !== "" }

    component Areas: GridLayout {
        id: grid

        property string title
        property var areas: []

        visible: areas.length > 0
        columns: 2
        columnSpacing: Theme.margin
        rowSpacing: Theme.smallGap

        ZubLabel { Layout.columnSpan: 2; Layout.topMargin: Theme.gap; labelStyle: "Section"; text: grid.title }
        Repeater {
            model: grid.areas

            RowLayout {
                Layout.preferredWidth: 1
                spacing: Theme.gap

                Flag { sprite: modelData.flag }
                ZubLabel { text: modelData.name }
            }
        }
    }

    ScrollArea {
        objectName: "details"

        ZubLabel { Layout.bottomMargin: Theme.gap; visible: text !== ""; wrap: true; text: view.fileDescription }
        Fact { label: tr("IMPORT_FILE_AUTHOR"); value: view.author }
        Fact { label: tr("IMPORT_FILE_EMAIL"); value: view.email }
        Fact { label: tr("IMPORT_FILE_WEBSITE"); value: view.website }
        Fact { label: tr("IMPORT_FILE_DATE"); value: view.date }
        Fact { objectName: "teamCount"; label: tr("IMPORT_FILE_TEAMS"); value: view.teamCount }
        Areas { objectName: "countries"; title: tr("IMPORT_FILE_COUNTRIES"); areas: view.countries }
        Areas { objectName: "regions"; title: tr("IMPORT_FILE_REGIONS"); areas: view.regions }
    }

    buttons: [
        ZubButton { objectName: "noButton"; text: tr("GEN_CANCEL"); onClicked: view.BackPressed() },
        ZubButton { id: yesButton; objectName: "yesButton"; primary: true; text: tr("IMPORT_REVIEW"); onClicked: view.YesButton() }
    ]
}
