import QtQuick
import QtQuick.Layouts
import Zubafon

Page {
    component OtherScore: ValueLine { visible: value !== ""; valueStyle: "Strong" }

    title: view.competitionName
    subtitle: view.day
    sprite: view.competitionIcon
    defaultButton: nextButton

    GridLayout {
        columns: Ui.landscape ? 2 : 1
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap

        Card {
            Layout.preferredWidth: 4
            Layout.fillHeight: Ui.landscape
            padding: Theme.margin + Theme.smallGap
            spacing: Theme.gap

            Item { Layout.fillHeight: true; visible: Ui.landscape }
            Scoreboard { home: view.home; away: view.away }
            Item { Layout.fillHeight: true; visible: Ui.landscape }
            Divider {}
            OtherScore { objectName: "shootout"; label: tr("MATCH_SHOOTOUT"); value: view.shootoutScore }
            OtherScore { objectName: "firstLeg"; label: tr("MATCH_FIRST_LEG"); value: view.firstLegScore }
            ValueLine {
                objectName: "attendance"
                label: tr(view.attendanceLabel)
                value: view.ticketSales === "" ? view.attendance : tr("MATCH_ATTENDANCE_AND_GATE", view.attendance, view.ticketSales)
            }
        }
        RowList {
            objectName: "events"
            Layout.preferredWidth: 5
            rows: view.events
            rowHeight: Theme.rowHeightLandscape
            emptyText: tr("MATCH_NO_EVENTS")
            emptyIcon: "sports"
            delegate: MatchEventRow {}
        }
    }

    footer: [
        ZubButton { objectName: "shareButton"; visible: !view.sharing; iconName: "share"; text: tr("MATCH_SHARE"); onClicked: view.ShareButton() },
        ZubButton {
            id: nextButton
            objectName: "nextButton"
            visible: !view.sharing
            primary: true
            iconName: "arrow_forward"
            text: tr("MATCH_NEXT")
            onClicked: view.NextButton()
        }
    ]
}
