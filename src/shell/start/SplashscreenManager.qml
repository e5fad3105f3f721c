import QtQuick
import Zubafon

ViewRoot {
    id: root

    // Not opaque, so that the menu beneath, which it covers whole, is drawn before it goes.
    opaque: false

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
