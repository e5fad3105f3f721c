// A text in one of the style table's label styles. One line shrinks a little and then elides; `wrap` lets it grow.
import QtQuick
import QtQuick.Layouts
import Zubafon

Text {
    // Body, Strong, Quiet, Caption, Section, Heading, Title or Display.
    property string labelStyle: "Body"
    property string baseStyle: "LabelStyle"
    property bool wrap: false
    // Only for markup that the game wrote itself, with every name in it escaped.
    property bool markup: false
    readonly property var look: Ui.style(baseStyle, labelStyle)

    Layout.fillWidth: true
    textFormat: markup ? Text.StyledText : Text.PlainText
    color: look.textColor
    font.family: look.fontFamily
    font.weight: look.fontWeight
    font.pixelSize: look.fontSize
    font.capitalization: look.upperCase ? Font.AllUppercase : Font.MixedCase
    style: look.outlineEnabled ? Text.Outline : Text.Normal
    styleColor: look.outlineColor
    fontSizeMode: look.bestFit && !wrap ? Text.HorizontalFit : Text.FixedSize
    minimumPixelSize: Theme.smallestText
    wrapMode: wrap ? Text.Wrap : Text.NoWrap
    elide: wrap ? Text.ElideNone : Text.ElideRight
    verticalAlignment: Text.AlignVCenter
}
