import QtQuick
import QtQuick.Layouts
import Zubafon

CompetitionPage {
    component ModeButton: ZubButton {
        property string list

        objectName: list + "Button"
        // Equal shares of the line in portrait; beside Back in landscape, as wide as their texts.
        Layout.preferredWidth: Ui.landscape ? -1 : 1
        buttonStyle: view.shownList === list ? "Selected" : "Fill"
    }

    title: tr(view.headerKey)

    RowList {
        objectName: "lastWinners"
        visible: view.shownList === objectName
        rows: view.lastWinners
        emptyText: tr("TITLES_EMPTY")
        emptyIcon: "emoji_events"
        delegate: LastWinnersRow {}
    }
    WinTimesTable {
        objectName: "coachWins"
        visible: view.shownList === objectName
        rows: view.coachWins
        nameHeading: tr("TITLES_COACHES")
        emptyText: tr("TITLES_EMPTY")
    }
    WinTimesTable {
        objectName: "teamWins"
        visible: view.shownList === objectName
        rows: view.teamWins
        nameHeading: tr("TITLES_CLUBS")
        emptyText: tr("TITLES_EMPTY")
    }

    actions: [
        ModeButton { list: "lastWinners"; iconName: "history"; text: tr("TITLES_SEASONS"); onClicked: view.LastWinnersButtonPressed() },
        ModeButton { list: "coachWins"; iconName: "person"; text: tr("TITLES_COACHES"); onClicked: view.CoachWinsButtonPressed() },
        ModeButton { list: "teamWins"; iconName: "shield"; text: tr("TITLES_CLUBS"); onClicked: view.TeamWinsButtonPressed() }
    ]
}
