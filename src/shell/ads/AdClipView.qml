import QtQuick
import QtQuick.Layouts
import Zubafon

Page {
    title: tr("AD_CLIP_TITLE")
    subtitle: tr("AD_CLIP_SECONDS_LEFT", view.secondsLeft)
    narrow: true

    Card {
        Layout.fillHeight: true

        Spacer {}
        Item {
            id: scene

            // The ball is in the net well before the clip ends.
            readonly property real flight: Math.min(1, view.progress * 1.5)

            Layout.fillWidth: true
            implicitHeight: Theme.adSceneHeight

            Rectangle {
                id: goal
                anchors { right: parent.right; rightMargin: Theme.margin; bottom: grass.top }
                width: ball.size * 2
                height: ball.size * 3
                color: "transparent"
                border { width: Theme.focusWidth * 2; color: Theme.text }

                Repeater {
                    model: 5
                    Rectangle { x: goal.width * (index + 1) / 6; width: Theme.lineWidth; height: goal.height; color: Theme.quiet }
                }
                Repeater {
                    model: 8
                    Rectangle { y: goal.height * (index + 1) / 9; width: goal.width; height: Theme.lineWidth; color: Theme.quiet }
                }
            }
            Rectangle {
                id: grass
                anchors.bottom: parent.bottom
                width: parent.width
                height: Theme.margin
                radius: height / 2
                color: Theme.accent
            }
            Icon {
                id: ball
                name: "sports_soccer"
                size: Theme.adBallSize
                color: Theme.human
                x: Theme.margin + (goal.x + size / 2 - Theme.margin) * scene.flight
                y: (grass.y - height) * (1 - Math.abs(Math.sin(scene.flight * 3 * Math.PI)) * (1 - scene.flight * 0.6))
                rotation: scene.flight * 1080
            }
        }
        ZubLabel {
            Layout.topMargin: Theme.margin
            labelStyle: "Title"
            horizontalAlignment: Text.AlignHCenter
            wrap: true
            text: tr("AD_CLIP_SLOGAN")
        }
        ZubLabel { labelStyle: "Quiet"; horizontalAlignment: Text.AlignHCenter; wrap: true; text: tr("AD_CLIP_NOTE") }
        Spacer {}
        Bar { value: view.progress }
    }
    footer: BackButton { iconName: "close"; text: tr("AD_CLIP_CLOSE") }
}
