import QtQuick
import QtQuick.Layouts
import Zubafon

Page {
    title: view.competitionName
    subtitle: tr("ENDOFSEASON_TITLE") + " · " + view.season
    sprite: view.competitionFlag
    narrow: true
    defaultButton: continueButton

    Rectangle {
        Layout.fillWidth: true
        Layout.fillHeight: true
        radius: Theme.radius
        color: Theme.card

        Row {
            id: podium

            // The winner stands in the middle.
            readonly property var places: [view.places[1], view.places[0], view.places[2]].filter(place => place)

            objectName: "podium"
            anchors.centerIn: parent
            spacing: Theme.gap

            Repeater {
                model: podium.places

                PodiumStep {
                    required property var modelData

                    anchors.bottom: parent?.bottom
                    width: (podium.parent.width - 2 * Theme.margin - 2 * Theme.gap) / Math.max(podium.places.length, 2.5)
                    place: modelData
                    stepHeight: (5 - place.place) * (Ui.landscape ? Theme.podiumStepLandscape : Theme.podiumStep)
                }
            }
        }
        EmptyState {
            anchors.centerIn: parent
            width: parent.width - 4 * Theme.margin
            visible: view.places.length === 0
            text: tr("ENDOFSEASON_NO_PODIUM")
            iconName: "emoji_events"
        }
    }
    Card {
        objectName: "bestScorer"
        visible: view.listsScorers

        RowLayout {
            spacing: Theme.gap

            Icon { name: "sports_soccer"; color: Theme.accent }
            ZubLabel { Layout.fillWidth: false; labelStyle: "Quiet"; text: tr("ENDOFSEASON_BEST_SCORER") }
            ZubLabel { labelStyle: "Strong"; text: view.bestScorerName; horizontalAlignment: Text.AlignRight }
            Plate { text: view.bestScorerValue }
        }
    }
    footer: ZubButton {
        id: continueButton
        objectName: "continueButton"
        primary: true
        text: tr("ENDOFSEASON_CONTINUE")
        onClicked: view.BackPressed()
    }
}
