import QtQuick
import QtQuick.Layouts
import Zubafon

Page {
    readonly property string competitionName: view.tabs[view.pageIndex]?.title ?? ""

    component PauseButton: ZubButton {
        objectName: visible ? "pauseButton" : ""
        iconName: "pause"
        text: tr("MATCHES_PAUSE")
        onClicked: view.PausePressed()
    }

    title: view.title
    subtitle: tr("MATCHES_SEASON_AND_COMPETITION", view.season, view.inShootout ? tr("MATCHES_SHOOTOUT_IN", competitionName) : competitionName)

    // In landscape the pause moves up beside the clock, which leaves the height to the matches.
    headerItems: [
        PauseButton {
            visible: Ui.landscape
            Layout.preferredHeight: Theme.tabHeight
            Layout.rightMargin: Theme.gap
        },
        ClockFace { objectName: "clock"; minute: view.minute; fill: view.clockFill; color: view.clockColor }
    ]

    TabStrip {
        objectName: "tabs"
        visible: view.tabs.length > 1
        tabs: view.tabs
        currentIndex: view.pageIndex
        onPicked: index => view.SelectMatchPage(index)
    }
    RowList {
        objectName: "matches"
        Layout.maximumHeight: sectioned ? Infinity : implicitHeight
        rows: view.matches
        sectioned: view.hasDivisions
        rowHeight: Ui.landscape ? Theme.matchRowHeightLandscape : Theme.matchRowHeight
        delegate: MatchRow {
            clubsPressable: !view.inShootout
            onClubPressed: isHome => view.OnTeamClick(index, isHome)
        }
    }
    Item { Layout.fillHeight: true; Layout.topMargin: -Theme.gap; visible: !view.hasDivisions }

    footer: PauseButton { visible: !Ui.landscape }
}
