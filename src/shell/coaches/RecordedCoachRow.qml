// A coach recorded on this device, or the way to a new one.
import QtQuick
import QtQuick.Layouts
import Zubafon

ListRow {
    spacing: Theme.margin

    Icon { name: row.isNewCoach ? "person_add" : "person"; color: row.isNewCoach ? Theme.accent : Theme.quiet }
    ZubLabel { labelStyle: "Strong"; text: row.coachName; color: row.isNewCoach ? Theme.accent : Theme.text }
    NoAccountIcon { visible: row.noAccount }
    IconButton {
        objectName: "deleteButton"
        visible: !row.isNewCoach
        size: Theme.fieldHeight
        buttonStyle: "Danger"
        iconName: "delete"
        tooltip: tr("COACH_PANEL_REMOVE_COACH_TITLE")
        onClicked: row.forget()
    }
}
