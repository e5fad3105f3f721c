// A player's position code on the colour of his sector.
import QtQuick
import Zubafon

Plate {
    implicitWidth: Theme.chipWidth
    implicitHeight: Theme.chipHeight
    padding: 2
    fontSize: Theme.smallestText
}
