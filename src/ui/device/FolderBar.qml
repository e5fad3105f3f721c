// The folder that a list of files shows: its path, which can be typed over, and the way up.
import QtQuick
import Zubafon

ButtonRow {
    id: root

    property string path
    property bool canGoUp

    signal upPressed()
    signal pathTyped(string typed)

    IconButton {
        objectName: "upButton"
        size: Theme.fieldHeight
        enabled: root.canGoUp
        iconName: "arrow_upward"
        tooltip: tr("BROWSER_UP")
        onClicked: root.upPressed()
    }
    InputField {
        function submit() {
            if (text !== root.path) {
                root.pathTyped(text)
                text = Qt.binding(() => root.path)
            }
        }

        objectName: "currentPathField"
        text: root.path
        Accessible.name: tr("BROWSER_FOLDER")
        onEditingFinished: submit()
        // Enter goes to the folder; it must not press the view's default button as well.
        Keys.onReturnPressed: submit()
        Keys.onEnterPressed: submit()
    }
}
