import QtQuick
import Zubafon

ViewRoot {
    id: root

    opaque: true

    Rectangle { anchors.fill: parent; color: Theme.page }
    ZubImage { objectName: "splash"; anchors.fill: parent; sprite: view.currentSplashscreen; fillMode: Image.PreserveAspectCrop }
    ZubImage {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height * Theme.splashLogoCentre - height / 2
        width: Theme.logoWidth
        height: Theme.logoHeight
        sprite: view.currentSplashscreen === "" ? "" : "art/logo"
    }
}
