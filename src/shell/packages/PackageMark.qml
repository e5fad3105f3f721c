// An icon with a word: official, featured or downloaded.
import QtQuick
import Zubafon

Row {
    property alias iconName: icon.name
    property alias text: label.text
    property alias color: label.color

    spacing: Theme.smallGap / 2

    Icon { id: icon; size: Theme.smallIconSize; color: label.color }
    ZubLabel { id: label; labelStyle: "Caption" }
}
