import QtQuick
import QtQuick.Layouts
import Zubafon

CompetitionPage {
    id: root

    readonly property real figureWidth: Ui.landscape ? Theme.standingsFigureWidthLandscape : Theme.standingsFigureWidth

    title: tr("STANDINGS_TITLE")
    subtitle: view.competitionName === "" ? view.standingsTitle : view.standingsTitle + " · " + view.competitionName

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Spinner { objectName: "loading"; anchors.centerIn: parent; visible: view.loading }
        Table {
            objectName: "standings"
            anchors.fill: parent
            visible: !view.loading
            rows: view.standings
            sectioned: true
            emptyText: tr("STANDINGS_EMPTY")
            emptyIcon: "leaderboard"
            onHeightChanged: view.ListResized(Math.floor((height - 2 * Theme.headingHeight) / rowHeight))

            TableColumn {
                width: Theme.badgeSize
                PositionMarker {
                    objectName: "position"
                    text: row.leaguePosition
                    colors: row.markerColors
                    tooltip: row.markerText
                    onClicked: row.pressPosition()
                }
            }
            TableColumn { width: Theme.crestSize; Crest { sprite: row.teamLogoOrShirt } }
            TableColumn { field: "teamName"; colorField: "teamColor" }
            NumberColumn { heading: tr("STANDINGS_POINTS"); field: "points"; width: root.figureWidth + Theme.smallGap; labelStyle: "Strong" }
            NumberColumn { heading: tr("STANDINGS_WON"); field: "matchesWon"; width: root.figureWidth; labelStyle: "Quiet" }
            NumberColumn { heading: tr("STANDINGS_DRAWN"); field: "matchesDrawn"; width: root.figureWidth; labelStyle: "Quiet" }
            NumberColumn { heading: tr("STANDINGS_LOST"); field: "matchesLost"; width: root.figureWidth; labelStyle: "Quiet" }
            NumberColumn { heading: tr("STANDINGS_GOALS"); field: "goals"; width: 2 * root.figureWidth + Theme.gap; labelStyle: "Quiet" }
        }
    }

    details: Repeater {
        model: view.legend

        RowLayout {
            required property int index
            required property var modelData

            Layout.topMargin: index === 0 ? Theme.margin : 0
            spacing: Theme.gap

            Rectangle { implicitWidth: Theme.smallIconSize; implicitHeight: implicitWidth; radius: height / 2; color: modelData.color }
            ZubLabel { labelStyle: "Caption"; text: modelData.text; wrap: true }
        }
    }
}
