// A thin line between two groups.
import QtQuick
import QtQuick.Layouts
import Zubafon

Rectangle {
    Layout.fillWidth: true
    implicitHeight: Theme.lineWidth
    color: Theme.track
}
