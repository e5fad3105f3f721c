import QtQuick
import QtQuick.Layouts
import Zubafon

Page {
    readonly property bool choosesTeam: view.panel === "Teams"
    readonly property bool choosesCoach: view.panel === "RecordedCoaches"

    title: tr(choosesTeam ? "GEN_CHOOSE_TEAM" : choosesCoach ? "COACHES_RECORDED_TITLE" : "COACHES_TITLE")
    subtitle: choosesTeam ? view.newCoachName : tr(choosesCoach ? "COACHES_RECORDED_SUBTITLE" : "COACHES_SUBTITLE")
    narrow: true
    defaultButton: view.canPlay ? playButton : addButton

    RowList {
        objectName: "coaches"
        visible: view.panel === "Coaches"
        rows: view.coaches
        rowHeight: Theme.coachRowHeight
        emptyText: tr("NO_COACHES_IN_GAME")
        emptyIcon: "groups"
        delegate: CoachRow {}
    }
    RowList {
        objectName: "recordedCoaches"
        visible: choosesCoach
        rows: view.recordedCoaches
        rowHeight: Theme.recordedCoachRowHeight
        delegate: RecordedCoachRow {}
    }
    RowList {
        objectName: "teams"
        visible: choosesTeam
        rows: view.teams
        delegate: TeamCoachRow {}
        heading: RowLayout {
            ZubLabel { leftPadding: Theme.margin; labelStyle: "Caption"; text: tr("COACHES_CLUB") }
            ZubLabel { rightPadding: Theme.margin; labelStyle: "Caption"; text: tr("COACHES_CLUB_LEVEL"); horizontalAlignment: Text.AlignRight }
        }

        Spinner { anchors.centerIn: parent; visible: view.loadingTeams }
    }
    RowLayout {
        Layout.fillHeight: false
        Layout.leftMargin: Theme.margin
        visible: view.warning !== ""
        spacing: Theme.gap

        NoAccountIcon {}
        ZubLabel { objectName: "warningMessage"; labelStyle: "Caption"; text: view.warning; wrap: true }
    }

    footer: [
        BackButton {},
        ZubButton { id: addButton; objectName: "addButton"; visible: view.canAdd; iconName: "person_add"; text: tr("COACHES_ADD"); onClicked: view.AddPressed() },
        ZubButton { id: playButton; objectName: "playButton"; visible: view.canPlay; primary: true; iconName: "sports_soccer"; text: tr("MENU_PLAYBUTTON"); onClicked: view.PlayPressed() }
    ]
}
