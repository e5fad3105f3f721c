// A picture by its sprite name (see ui/Sprites.h), drawn at the window's real resolution. An empty name draws nothing.
import QtQuick
import Zubafon

Item {
    id: root

    property string sprite: look ? look.texture : ""
    // With a base style, the sprite and its tint come from the style table.
    property string baseStyle
    property string imageStyle
    property color tint: look && look.backgroundColor.a > 0 ? look.backgroundColor : "white"
    property alias fillMode: image.fillMode
    readonly property var look: baseStyle === "" ? null : Ui.style(baseStyle, imageStyle)

    implicitWidth: Theme.crestSize
    implicitHeight: Theme.crestSize

    Image {
        id: image
        anchors.fill: parent
        fillMode: root.look && !root.look.preserveAspect ? Image.Stretch : Image.PreserveAspectFit
        source: Ui.spriteUrl(root.sprite, root.tint, width * Ui.pixelScale, height * Ui.pixelScale,
                             fillMode === Image.PreserveAspectCrop)
    }
}
