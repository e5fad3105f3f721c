// One club's match of a round: the opponent, the ground and the result. In portrait the last two go beneath the name.
import QtQuick
import QtQuick.Layouts
import Zubafon

Item {
    id: root

    required property var fixture

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1

    Crest { id: crest; x: Theme.smallGap; anchors.verticalCenter: parent.verticalCenter; sprite: root.fixture.logo }
    ZubLabel {
        id: name
        x: crest.x + crest.width + Theme.gap
        y: Ui.landscape ? 0 : Theme.smallGap
        width: root.width - x - (Ui.landscape ? Theme.gap + ground.width + score.width : 0)
        height: Ui.landscape ? root.height : root.height / 2 - y
        text: root.fixture.name
        color: root.fixture.color
    }
    ZubLabel {
        id: ground
        x: Ui.landscape ? score.x - width : name.x
        y: Ui.landscape ? 0 : root.height / 2
        width: Theme.calendarGroundWidth
        height: name.height
        labelStyle: "Caption"
        text: root.fixture.homeAway
    }
    ZubLabel {
        id: score
        x: Ui.landscape ? root.width - width : name.x + ground.width
        y: ground.y
        width: Theme.calendarScoreWidth
        height: name.height
        labelStyle: "Plate"
        text: root.fixture.score
        color: root.fixture.goalDifference > 0 ? Theme.accent : root.fixture.goalDifference < 0 ? Theme.trouble : Theme.text
    }
}
