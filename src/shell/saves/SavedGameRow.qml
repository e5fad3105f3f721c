// A saved career with a line for each of its human coaches, or the way to a new save.
import QtQuick
import QtQuick.Layouts
import Zubafon

ListRow {
    height: Math.max(Theme.recordedCoachRowHeight, lines.implicitHeight + 2 * Theme.margin)
    spacing: Theme.margin

    Icon { name: row.isNew ? "add_circle" : row.isAutoSave ? "history" : "save"; color: row.isNew ? Theme.accent : Theme.quiet }
    ColumnLayout {
        id: lines
        Layout.fillHeight: false
        spacing: Theme.focusWidth

        ZubLabel { objectName: "fileNameText"; labelStyle: "Heading"; text: row.name; color: row.isNew ? Theme.accent : Theme.text }
        Repeater {
            model: row.coaches

            RowLayout {
                required property var modelData

                spacing: Theme.gap

                ZubLabel { Layout.maximumWidth: Math.ceil(implicitWidth); labelStyle: "Caption"; text: modelData.coachName; color: Theme.human }
                // The club keeps its name whole, up to half the line, before a long coach name gives way.
                ZubLabel { Layout.minimumWidth: Math.ceil(Math.min(implicitWidth, lines.width / 2)); labelStyle: "Caption"; text: modelData.coachTeam }
            }
        }
    }
    ZubLabel { objectName: "date"; Layout.fillWidth: false; labelStyle: "Caption"; text: row.date }
    IconButton {
        objectName: "deleteButton"
        visible: !row.isNew
        size: Theme.fieldHeight
        buttonStyle: "Danger"
        iconName: "delete"
        tooltip: tr("SAVELOAD_DELETE")
        onClicked: row.erase()
    }
}
