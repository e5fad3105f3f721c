import QtQuick
import QtQuick.Layouts
import Zubafon

Page {
    component MenuButton: IconButton {
        objectName: "zubafonButton"
        iconName: "menu"
        tooltip: tr("TEAM_ZUBAFONBUTTON")
        onClicked: view.ZubafonPressed()
    }

    // The season on the first line, the day of the calendar on the second.
    readonly property var titleLines: view.title.split("\n")

    overline: titleLines[0]
    title: titleLines[titleLines.length - 1]
    defaultButton: matchButton
    // A wide window gives the cards more room, so that the names in the card of the coming match seldom need a line more.
    sideWidth: Math.max(Theme.sideWidth, Math.min(Theme.hubSideWidth, width * Theme.hubSideShare))
    headerItems: [
        ZubLabel { objectName: "version"; Layout.fillWidth: false; labelStyle: "Caption"; text: view.version },
        MenuButton { visible: !Ui.landscape; buttonStyle: "Flat" }
    ]

    side: [
        Card {
            objectName: "clubCard"
            Layout.preferredWidth: 1
            Layout.fillHeight: !Ui.landscape
            // Close set, so that in landscape the card of the coming match keeps room for its longest lines.
            padding: Theme.gap
            spacing: Theme.smallGap / 2

            RowLayout {
                spacing: Theme.gap

                Crest { sprite: view.myClub.logo; size: Theme.hubCrestSize }
                ColumnLayout {
                    spacing: 0

                    ZubLabel { labelStyle: "Strong"; text: view.clubName; wrap: true; maximumLineCount: 2; elide: Text.ElideRight }
                    ZubLabel {
                        objectName: "coachName"
                        labelStyle: "Caption"
                        text: view.coachName
                        color: view.coachColor

                        MouseArea {
                            anchors.fill: parent
                            onContainsPressChanged: containsPress ? view.CoachLabelPressing() : view.CoachLabelExit()
                        }
                    }
                }
            }
            ValueLine { objectName: "bank"; label: tr("TEAM_BANK"); value: view.bank; valueColor: view.inDebt ? Theme.trouble : Theme.text }
            ValueLine { objectName: "salaries"; label: tr("TEAM_SALARIES"); value: view.salaries }
            ValueLine { objectName: "interest"; visible: value !== ""; label: tr("TEAM_INTEREST"); value: view.interest }
            ValueLine { label: tr("TEAM_FINANCESTADIUMBUTTON"); value: view.seats }
            ValueLine { visible: value !== ""; label: tr("TEAM_TICKET"); value: view.ticket }
        },
        Pressable {
            objectName: "opponentButton"
            Layout.preferredWidth: 1
            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitHeight: fixture.implicitHeight + 2 * Theme.gap
            color: Theme.card
            tooltip: tr("TEAM_OPPONENT_SQUAD")
            onClicked: view.OpponentPressed()

            ColumnLayout {
                id: fixture
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.smallGap }
                spacing: Theme.smallGap / 2

                ZubLabel { labelStyle: "Caption"; text: view.venue; horizontalAlignment: Text.AlignHCenter }
                Item {
                    Layout.fillWidth: true
                    implicitHeight: Math.max(mine.implicitHeight, theirs.implicitHeight)

                    MatchSide { id: mine; width: (parent.width - Theme.smallGap) / 2; club: view.myClub }
                    MatchSide { id: theirs; anchors.right: parent.right; width: mine.width; club: view.opponent }
                    ZubLabel { anchors.horizontalCenter: parent.horizontalCenter; height: mine.crestSize; labelStyle: "Quiet"; text: tr("CUPDRAW_VS") }
                }
                ZubLabel { objectName: "firstLeg"; visible: text !== ""; labelStyle: "Caption"; color: Theme.text; text: view.firstLeg; horizontalAlignment: Text.AlignHCenter }
            }
        }
    ]

    Table {
        objectName: "players"
        rows: view.players

        TableColumn { heading: tr("TEAM_SQUAD", view.squadSize); width: Theme.chipWidth; PositionChip { text: row.position; color: row.positionColor } }
        TableColumn { width: Theme.flagSize; Flag { sprite: row.flag } }
        TableColumn {
            // In portrait the behaviour, which has no room for a column of its own, stands under the name.
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0

                RowLayout {
                    spacing: Theme.smallGap / 2

                    ZubLabel { Layout.maximumWidth: implicitWidth; text: row.name; color: row.absenceIcon === "" ? Theme.text : Theme.trouble }
                    Crest { visible: row.absenceIcon !== ""; sprite: row.absenceIcon; size: Theme.smallIconSize }
                    ZubLabel { visible: row.absenceIcon !== ""; Layout.fillWidth: false; labelStyle: "Caption"; text: row.absence }
                }
                ZubLabel { objectName: "behaviour"; visible: !Ui.landscape; labelStyle: "Caption"; text: row.behaviour }
            }
        }
        TableColumn { visible: Ui.landscape; heading: tr("TEAM_COLUMN_BEHAVIOUR"); field: "behaviour"; width: Theme.hubSalaryWidth; labelStyle: "Caption" }
        NumberColumn { heading: tr("TEAM_COLUMN_SKILL"); field: "skill"; width: Theme.chipWidth; labelStyle: "Strong" }
        NumberColumn { heading: tr("TEAM_COLUMN_SALARY"); field: "salary"; width: Theme.hubSalaryWidth; labelStyle: "Caption" }
        NumberColumn { heading: tr("TEAM_COLUMN_GOALS"); field: "goals"; width: Theme.chipWidth }
        TableColumn {
            width: Theme.iconSize

            Pressable {
                objectName: "lockButton"
                visible: row.lock !== ""
                implicitWidth: Theme.iconSize
                implicitHeight: Theme.plateHeight
                radius: Theme.smallRadius
                tooltip: tr("GEN_LEGEND")
                onClicked: view.ShowLockedLegend()

                Crest { anchors.centerIn: parent; sprite: row.lock; size: Theme.smallIconSize }
            }
        }
    }

    footer: [
        ZubButton { objectName: "seasonButton"; Layout.preferredWidth: Theme.buttonWidth; iconName: "emoji_events"; text: tr("TEAM_SEASONBUTTON"); onClicked: view.SeasonPressed() },
        ZubButton { objectName: "financeButton"; Layout.preferredWidth: Theme.buttonWidth; iconName: "account_balance"; text: tr("TEAM_FINANCEBUTTON"); onClicked: view.FinancePressed() },
        ButtonRow {
            Layout.columnSpan: Ui.landscape ? 2 : 1
            Layout.preferredWidth: Theme.buttonWidth + Theme.buttonHeight

            MenuButton { visible: Ui.landscape }
            ZubButton { id: matchButton; objectName: "matchButton"; primary: true; iconName: "sports_soccer"; text: tr("TEAM_MATCHBUTTON"); onClicked: view.MatchPressed() }
        }
    ]
}
