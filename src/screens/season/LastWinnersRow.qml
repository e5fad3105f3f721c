// A podium under its year or competition. Its places stand one below the other in portrait, side by side in landscape.
import QtQuick
import QtQuick.Layouts
import Zubafon

RowBase {
    id: root

    // In landscape, the room for the year or competition.
    property real labelWidth: Theme.winnersYearWidth
    readonly property real innerWidth: width - 2 * Theme.smallGap
    readonly property real lineHeight: Ui.landscape ? Theme.twoLineRowHeight : Theme.rowHeightLandscape

    height: Ui.landscape ? lineHeight : (1 + row.places.length) * lineHeight + Theme.smallGap

    Flow {
        x: Theme.smallGap
        width: root.innerWidth + 1

        Pressable {
            objectName: "label"
            width: Ui.landscape ? root.labelWidth : root.innerWidth
            height: root.lineHeight
            radius: Theme.smallRadius
            text: row.label
            onClicked: row.pressLabel()

            RowLayout {
                anchors { fill: parent; leftMargin: Theme.smallGap }
                spacing: Theme.smallGap

                Flag { visible: sprite !== ""; sprite: row.flag }
                ZubLabel { labelStyle: "Strong"; text: row.label }
                Icon { name: "chevron_right"; color: Theme.quiet }
            }
        }
        Repeater {
            model: row.places

            Item {
                id: place

                required property var modelData
                readonly property real textX: crest.x + crest.width + Theme.smallGap / 2
                readonly property real textWidth: (width - textX) / (Ui.landscape ? 1 : 2)
                readonly property real textHeight: (height - Theme.gap) / (Ui.landscape ? 2 : 1)

                objectName: "place" + modelData.place
                width: Ui.landscape ? (root.innerWidth - root.labelWidth) / 3 : root.innerWidth
                height: root.lineHeight

                // In landscape the medal overlaps the crest, to leave the names their room.
                Crest {
                    id: crest
                    x: medal.x + (Ui.landscape ? Theme.gap : medal.width + Theme.smallGap)
                    y: (place.height - height) / 2 + (Ui.landscape ? Theme.smallGap : 0)
                    sprite: place.modelData.logo
                }
                Badge {
                    id: medal
                    x: Theme.smallGap
                    y: Ui.landscape ? Theme.smallGap : (place.height - height) / 2
                    size: Ui.landscape ? Theme.smallIconSize : Theme.flagSize
                    fontSize: Theme.smallestText
                    text: place.modelData.place
                    color: Theme["medal" + place.modelData.place]
                }
                Link {
                    id: team
                    objectName: "team"
                    x: place.textX
                    y: Theme.gap / 2
                    width: place.textWidth
                    height: place.textHeight
                    text: place.modelData.teamShortName
                    onClicked: place.modelData.pressTeam()
                }
                Link {
                    objectName: "coach"
                    x: team.x + (Ui.landscape ? 0 : team.width)
                    y: team.y + (Ui.landscape ? team.height : 0)
                    width: team.width
                    height: team.height
                    text: place.modelData.coachName
                    labelStyle: "Caption"
                    textColor: place.modelData.coachColor
                    onClicked: place.modelData.pressCoach()
                }
            }
        }
    }

    component Link: Pressable {
        id: link

        property alias labelStyle: label.labelStyle
        property color textColor: Theme.text

        radius: Theme.smallRadius

        ZubLabel { id: label; anchors { fill: parent; leftMargin: Theme.smallGap / 2 } text: link.text; color: link.textColor }
    }
}
