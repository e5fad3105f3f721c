// One club in the hub's card of the coming match.
import QtQuick
import QtQuick.Layouts
import Zubafon

ColumnLayout {
    id: root

    property var club
    readonly property real crestSize: Ui.landscape ? Theme.hubMatchCrestSizeLandscape : Theme.hubCrestSize

    component Line: ZubLabel {
        visible: text !== ""
        labelStyle: "Caption"
        horizontalAlignment: Text.AlignHCenter
    }

    spacing: 0

    Crest { Layout.alignment: Qt.AlignHCenter; Layout.bottomMargin: Theme.smallGap / 2; sprite: root.club.logo; size: root.crestSize }
    // In landscape the card shares its column with the club's and has room for one line of a name, in portrait for two.
    Line {
        labelStyle: "Plate"
        font.capitalization: Font.AllUppercase
        text: root.club.name
        wrap: !Ui.landscape
        maximumLineCount: 2
        elide: Text.ElideRight
    }
    Line { text: root.club.country }
    Line { text: root.club.division; wrap: true; maximumLineCount: Ui.landscape ? 2 : 3; elide: Text.ElideRight }
    Line { color: Theme.text; text: root.club.standing }
    RowLayout {
        Layout.topMargin: Theme.smallGap / 2
        spacing: Theme.smallGap

        Line { Layout.fillWidth: false; text: tr("TEAM_MORALE") }
        Bar { implicitWidth: 0; value: root.club.morale; fillColor: root.club.moraleColor }
    }
}
