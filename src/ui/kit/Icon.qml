// A glyph of the icon font, by its ligature name ("lock", "sports_soccer").
import QtQuick
import Zubafon

Text {
    property string name
    property real size: Theme.iconSize
    readonly property bool isIcon: true

    text: name
    textFormat: Text.PlainText
    color: Theme.text
    font.family: Theme.iconFont
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
}
