// The strip of the view's TopTabs that has this objectName.
import QtQuick
import Zubafon

TabStrip {
    visible: tabs.length > 1
    tabs: view[objectName] ?? []
    currentIndex: view[objectName + "Index"] ?? 0
    onPicked: index => view[objectName + "Picked"](index)
}
