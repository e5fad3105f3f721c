// A ball that rolls while something loads.
import QtQuick
import Zubafon

Icon {
    id: root

    name: "sports_soccer"
    size: 2.5 * Theme.iconSize
    color: Theme.accent

    NumberAnimation on rotation { running: root.visible; from: 0; to: 360; duration: 1400; loops: Animation.Infinite }
}
