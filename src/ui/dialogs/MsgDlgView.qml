import QtQuick
import Zubafon

PopUp {
    id: box

    title: view.title
    message: view.message
    sprite: view.picture

    buttons: AdaptiveButtonRow {
        Repeater {
            model: view.buttons
            onItemAdded: (index, button) => { if (count === 1) box.defaultButton = button }

            ZubButton {
                objectName: modelData.name
                text: modelData.text
                iconName: modelData.icon
                primary: modelData.primary
                onClicked: modelData.press()
            }
        }
    }
}
