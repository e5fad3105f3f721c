// Does what the back key does.
import QtQuick
import Zubafon

ZubButton {
    objectName: "backButton"
    iconName: "arrow_back"
    text: tr("GEN_BACK")
    onClicked: view.BackPressed()
}
