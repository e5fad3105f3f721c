// Says why there is nothing to show.
import QtQuick
import Zubafon

Column {
    property alias text: label.text
    property alias iconName: icon.name

    spacing: Theme.gap

    Icon { id: icon; width: parent.width; name: "inbox"; size: 2 * Theme.iconSize; color: Theme.disabled }
    ZubLabel { id: label; width: parent.width; labelStyle: "Quiet"; wrap: true; horizontalAlignment: Text.AlignHCenter }
}
