import QtQuick
import QtQuick.Layouts
import Zubafon

Page {
    title: view.viewingGlobalRanking ? tr("RANKING_TITLE") : tr("RANKING_SEARCH_BY_NAME_TITLE", view.lastSearch)
    maximumWidth: Theme.rankingWidth
    headerItems: ZubLabel { visible: view.isSharing; labelStyle: "Title"; color: Theme.accent; text: view.zubafonTitle }

    Table {
        objectName: "coaches"
        rows: view.coaches
        rowHeight: Ui.landscape ? Theme.rankingRowHeightLandscape : Theme.rankingRowHeight
        readonly property int rowsInSight: Math.ceil(listView.height / rowHeight)
        onRowsInSightChanged: view.ListResized(rowsInSight)

        NumberColumn {
            heading: tr("RANKING_POSITION")
            width: Theme.rankingPositionWidth

            ZubLabel {
                labelStyle: "Strong"
                horizontalAlignment: Text.AlignRight
                color: row.highlighted ? Theme.COLOR_COACH_HUMAN : Theme.quiet
                text: row.position
            }
        }
        TableColumn {
            heading: tr("RANKING_COACH")

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0

                ZubLabel {
                    // A long name takes two small lines.
                    wrap: text.length > 24
                    labelStyle: wrap ? "Caption" : "Body"
                    maximumLineCount: 2
                    color: row.highlighted ? Theme.COLOR_COACH_HUMAN : Theme.text
                    text: row.coachName
                }
                ZubLabel {
                    visible: !Ui.landscape
                    labelStyle: "Caption"
                    color: row.highlighted ? Theme.COLOR_COACH_HUMAN : Theme.quiet
                    text: row.teamName
                }
            }
        }
        TableColumn {
            visible: Ui.landscape
            heading: tr("RANKING_CLUB")

            ZubLabel { color: row.highlighted ? Theme.COLOR_COACH_HUMAN : Theme.quiet; text: row.teamName }
        }
        NumberColumn {
            heading: tr("RANKING_POINTS")
            width: Theme.rankingPointsWidth

            ZubLabel {
                labelStyle: "Strong"
                horizontalAlignment: Text.AlignRight
                color: row.highlighted ? Theme.COLOR_COACH_HUMAN : Theme.text
                text: row.points
            }
        }
        NumberColumn {
            visible: view.canFollow && !view.isSharing
            heading: tr("RANKING_FOLLOWERS")
            width: Theme.rankingFollowWidth

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.smallGap

                ZubLabel { labelStyle: "Caption"; horizontalAlignment: Text.AlignRight; text: row.numberFollowers }
                IconButton {
                    objectName: "followButton"
                    visible: row.canFollow
                    size: Theme.rankingFollowSize
                    radius: size / 2
                    buttonStyle: row.isFollowing ? "Selected" : "Fill"
                    iconName: row.isFollowing ? "star" : "star_border"
                    tooltip: row.isFollowing ? tr("RANKING_UNFOLLOW") : tr("RANKING_FOLLOW")
                    onClicked: row.ToggleFollowing()
                }
            }
        }
    }
    footer: [
        BackButton { visible: !view.isSharing },
        ZubButton {
            objectName: "searchButton"
            visible: !view.isSharing
            iconName: "search"
            text: tr("RANKING_SEARCH")
            onClicked: view.SearchByName()
        },
        ZubButton {
            objectName: "shareButton"
            visible: view.viewingGlobalRanking && !view.isSharing
            iconName: "share"
            text: tr("SHARE_TITLE")
            onClicked: view.ShareButton()
        },
        ZubButton {
            objectName: "returnToRankingButton"
            visible: !view.viewingGlobalRanking
            iconName: "leaderboard"
            text: tr("RANKING_RETURN")
            onClicked: view.ReturnToGlobalRanking()
        }
    ]
}
