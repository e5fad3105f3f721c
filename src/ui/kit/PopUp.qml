// A panel in the middle of the dimmed screen: a title, a message, its children in a column, and buttons.
import QtQuick
import QtQuick.Layouts
import Zubafon

ViewRoot {
    id: root

    default property alias content: column.data
    property alias title: titleLabel.text
    property alias titleColor: titleLabel.color
    property alias message: messageLabel.text
    // A picture above the title.
    property string sprite
    property alias buttons: buttonRow.data
    property real maximumWidth: Theme.popUpWidth
    // Takes all the height there is, for a list or a long text.
    property bool tall: false

    data: [
        Rectangle { anchors.fill: parent; color: Theme.scrim; opacity: Math.min(1, view.popUpScale) },
        Rectangle {
            readonly property real room: Math.min(root.height - 2 * Theme.popUpPadding, Theme.popUpHeight)

            objectName: "PopUp"
            anchors.centerIn: parent
            width: Math.min(root.width - 2 * Theme.popUpPadding, root.maximumWidth)
            height: root.tall ? room : Math.min(room, stack.implicitHeight + 2 * Theme.popUpPadding)
            scale: view.popUpScale
            radius: Theme.popUpRadius
            color: Theme.card
            border { width: Theme.lineWidth; color: Theme.track }

            ColumnLayout {
                id: stack
                anchors { fill: parent; margins: Theme.popUpPadding }
                spacing: Theme.margin

                Crest { Layout.alignment: Qt.AlignHCenter; visible: root.sprite !== ""; sprite: root.sprite; size: Theme.pictureSize }
                ZubLabel {
                    id: titleLabel
                    objectName: "title"
                    visible: text !== ""
                    labelStyle: "Title"
                    wrap: true
                    horizontalAlignment: root.sprite !== "" ? Text.AlignHCenter : Text.AlignLeft
                }
                ScrollArea {
                    visible: messageLabel.text !== ""

                    ZubLabel {
                        id: messageLabel
                        objectName: "message"
                        wrap: true
                        lineHeight: Theme.lineHeight
                        horizontalAlignment: titleLabel.horizontalAlignment
                    }
                }
                // A column whose children are all hidden must not leave a gap.
                ColumnLayout { id: column; Layout.topMargin: implicitHeight > 0 || root.tall ? 0 : -stack.spacing; spacing: Theme.gap }
                ButtonRow { id: buttonRow; visible: children.length > 0; Layout.topMargin: Theme.gap }
            }
        }
    ]
}
