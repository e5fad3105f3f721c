// The padlock beside a player who cannot be sold; hidden without a sprite. It leads to the legend of padlocks.
import QtQuick
import Zubafon

Pressable {
    id: root

    property string sprite

    objectName: "lockButton"
    visible: sprite !== ""
    implicitWidth: Theme.iconSize
    implicitHeight: Theme.plateHeight
    radius: Theme.smallRadius
    tooltip: tr("GEN_LEGEND")

    Crest { anchors.centerIn: parent; sprite: root.sprite; size: Theme.smallIconSize }
}
