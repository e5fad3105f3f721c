// A club that a new coach may choose, or the title of its country or region.
import QtQuick
import QtQuick.Layouts
import Zubafon

ListRow {
    readonly property bool isTeam: row.kind === "Team"

    Binding on color { when: row.kind === "Country"; value: Theme.track }

    ZubImage { Layout.leftMargin: isTeam ? Theme.margin : 0; sprite: row.picture }
    ZubLabel {
        labelStyle: isTeam ? "Body" : row.kind === "Country" ? "Heading" : "Section"
        text: row.name
        color: isTeam ? row.nameColor : look.textColor
    }
    Icon { objectName: "humanIcon"; visible: row.taken; name: "person"; color: Theme.human }
    ZubLabel { Layout.fillWidth: false; labelStyle: "Strong"; text: row.initLevel }
}
