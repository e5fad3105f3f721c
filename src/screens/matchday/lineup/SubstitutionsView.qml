import QtQuick
import QtQuick.Layouts
import Zubafon

Page {
    id: root

    readonly property int spots: 11

    title: view.title
    subtitle: view.subtitle
    defaultButton: playButton

    GridLayout {
        Layout.fillHeight: false
        columns: Ui.landscape ? 2 : 1
        columnSpacing: Theme.margin
        rowSpacing: Theme.gap

        RowLayout {
            Layout.preferredWidth: 3
            Layout.fillWidth: true
            spacing: Theme.smallGap

            ClubHeader { objectName: "homeTeam"; club: view.home }
            ColumnLayout {
                Layout.fillWidth: false
                Layout.minimumWidth: Theme.numberWidth
                spacing: 0

                ZubLabel { objectName: "score"; labelStyle: "Heading"; text: view.score; horizontalAlignment: Text.AlignHCenter }
                ZubLabel { objectName: "otherScores"; visible: text !== ""; labelStyle: "Caption"; text: view.otherScores; horizontalAlignment: Text.AlignHCenter }
            }
            ClubHeader { objectName: "awayTeam"; club: view.away; mirror: true }
        }
        RowLayout {
            Layout.preferredWidth: 2
            Layout.fillWidth: true
            spacing: Theme.gap

            DropDown {
                objectName: "tacticsDropdown"
                Layout.preferredWidth: Theme.formControlWidth
                enabled: view.editable
                options: view.formations
                currentIndex: view.formation
                onPicked: index => view.FormationPressed(index)
            }
            CheckBox {
                objectName: "refreshPlayers"
                visible: view.beforeMatch
                text: tr("SUBSTITUTES_REFRESH_PLAYERS")
                checked: view.refreshPlayers
                onChosen: on => view.RefreshPlayingPlayersCheckbox(on)
            }
        }
    }
    // What the coach may do next; while the side cannot play on, it says why, for as long as it cannot.
    RowLayout {
        Layout.fillHeight: false
        visible: view.help !== ""
        spacing: Theme.gap

        Icon { name: view.settled ? "info" : "warning"; color: view.settled ? Theme.quiet : Theme.human }
        ZubLabel {
            objectName: view.settled ? "help" : "reason"
            Layout.fillWidth: true
            labelStyle: view.settled ? "Quiet" : "Caption"
            wrap: true
            text: view.help
        }
    }
    Item {
        id: lists

        readonly property int across: Ui.landscape ? 3 : 2
        readonly property real listWidth: (width + Theme.gap) / across - Theme.gap
        readonly property real listHeight: Ui.landscape ? height : Math.min(height * 0.7, Theme.headingHeight + root.spots * Theme.rowHeight)
        readonly property real rowHeight: (listHeight - Theme.headingHeight) / root.spots

        Layout.fillWidth: true
        Layout.fillHeight: true

        SubstituteList {
            objectName: "pitch"
            width: lists.listWidth
            height: lists.listHeight
            rowHeight: lists.rowHeight
            caption: tr("SUBSTITUTES_PLAYING")
            rows: view.pitch
            reorderable: view.editable
            dropTargets: [bench, unused]
            onMoved: (from, to) => view.ReorderSelectedPlayers(from, to)
            onDroppedOn: (from, list, to) => view.PlayerDropped(from, list.objectName, to)
        }
        SubstituteList {
            id: bench
            objectName: "bench"
            x: lists.listWidth + Theme.gap
            width: lists.listWidth
            height: lists.listHeight
            rowHeight: lists.rowHeight
            caption: tr("SUBSTITUTES_BENCH")
            rows: view.bench
            emptyText: tr("SUBSTITUTES_BENCH_EMPTY")
            emptyIcon: "event_seat"
        }
        Item {
            x: Ui.landscape ? lists.width - width : 0
            y: Ui.landscape ? 0 : lists.listHeight + Theme.gap
            width: Ui.landscape ? lists.listWidth : lists.width
            height: lists.height - y

            PitchDiagram { objectName: "diagram"; anchors.fill: parent; visible: view.beforeMatch && !view.showUnusedPlayers; spots: view.spots }
            SubstituteList {
                id: unused
                objectName: "unused"
                anchors.fill: parent
                visible: view.showUnusedPlayers
                rowHeight: lists.rowHeight
                caption: tr("SUBSTITUTES_UNUSED")
                rows: view.unused
            }
            Table {
                objectName: "events"
                anchors.fill: parent
                visible: !view.beforeMatch
                rowHeight: lists.rowHeight
                rows: view.events
                emptyText: tr("SUBSTITUTES_EVENTS_EMPTY")
                emptyIcon: "sports"
                heading: ZubLabel { labelStyle: "Section"; leftPadding: Theme.margin; rightPadding: Theme.margin; text: tr("SUBSTITUTES_EVENTS") }

                TableColumn { width: Theme.narrowChipWidth; field: "gameTime"; labelStyle: "Caption" }
                TableColumn { width: Theme.smallIconSize; Crest { sprite: row.icon; size: Theme.smallIconSize } }
                TableColumn { field: "description"; colorField: "color" }
                NumberColumn { field: "goals"; labelStyle: "Plate" }
            }
        }
    }

    footer: [
        BackButton { visible: view.beforeMatch },
        ZubButton {
            id: playButton
            objectName: view.beforeMatch ? "playButton" : "doneButton"
            primary: true
            enabled: view.settled
            iconName: view.beforeMatch ? "play_arrow" : "check"
            text: tr(view.beforeMatch ? "SUBSTITUTES_PLAY" : "SUBSTITUTES_DONE")
            onClicked: view.PlayPressed()
        }
    ]
}
