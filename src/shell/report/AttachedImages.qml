// The pictures that go with a report, each removed by a press, and the button that adds one.
import QtQuick
import QtQuick.Layouts
import Zubafon

Flow {
    Layout.fillWidth: true
    spacing: Theme.smallGap

    Repeater {
        objectName: "images"
        model: view.images

        Pressable {
            width: Theme.attachmentSize
            height: Theme.attachmentSize
            radius: Theme.fieldRadius
            color: Theme.control
            tooltip: tr("BUGREPORT_REMOVE_IMAGE", modelData.name)
            onClicked: modelData.remove()

            ZubImage { anchors { fill: parent; margins: Theme.smallGap } sprite: modelData.sprite }
            Rectangle {
                anchors.right: parent.right
                width: Theme.iconSize
                height: width
                radius: width / 2
                color: Theme.track

                Icon { anchors.centerIn: parent; name: "close"; size: Theme.smallIconSize }
            }
        }
    }
    IconButton {
        objectName: "addImageButton"
        size: Theme.attachmentSize
        radius: Theme.fieldRadius
        iconName: "add_photo_alternate"
        tooltip: tr("BUGREPORT_ADD_IMAGE")
        onClicked: view.OnAddImagePressed()
    }
}
