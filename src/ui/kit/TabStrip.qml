// A scrolling line of tabs that keeps the current one centred. Each of `tabs` is a text, or has `text` and
// perhaps a `sprite`. Report `picked`.
import QtQuick
import QtQuick.Layouts
import Zubafon

Item {
    id: root

    property var tabs: []
    property int currentIndex: 0

    signal picked(int index)

    Layout.fillWidth: true
    implicitHeight: Ui.landscape ? Theme.tabHeightLandscape : Theme.tabHeight
    onCurrentIndexChanged: list.slideToCentre()

    ListView {
        id: list

        function centre() {
            slide.stop()
            if (root.currentIndex >= 0 && root.currentIndex < count) {
                positionViewAtIndex(root.currentIndex, ListView.Center)
            }
        }

        function slideToCentre() {
            const start = contentX
            centre()
            const distance = Math.abs(contentX - start)
            // Tabs out of sight have no exact place, so a way longer than the strip is not animated.
            if (distance > 0 && distance < width) {
                slide.from = start
                slide.to = contentX
                slide.duration = 1000 * distance / Theme.tabSlideSpeed
                slide.start()
            }
        }

        anchors.fill: parent
        orientation: ListView.Horizontal
        spacing: Theme.smallGap
        clip: true
        currentIndex: -1
        boundsBehavior: Flickable.StopAtBounds
        model: root.tabs
        onWidthChanged: centre()
        onModelChanged: centre()
        onMovementStarted: slide.stop()
        Component.onCompleted: centre()

        delegate: Pressable {
            id: tab

            required property int index
            required property var modelData
            readonly property bool isCurrent: index === root.currentIndex

            width: face.width + 2 * Theme.tabPadding
            height: list.height
            radius: height / 2
            color: isCurrent ? Theme.text : Theme.card
            text: modelData.text ?? modelData
            Accessible.role: Accessible.PageTab
            onClicked: root.picked(index)

            Row {
                id: face
                anchors.centerIn: parent
                spacing: Theme.smallGap

                ZubImage {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: sprite !== ""
                    width: Theme.flagSize
                    height: width
                    sprite: tab.modelData.sprite ?? ""
                }
                ZubLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    labelStyle: "Plate"
                    text: tab.text
                    color: tab.isCurrent ? Theme.page : Theme.quiet
                }
            }
        }
    }
    NumberAnimation { id: slide; target: list; property: "contentX" }
    WheelScroll { flickable: list; sideways: true; onScrolled: slide.stop() }
}
