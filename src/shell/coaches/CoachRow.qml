// One human coach of the career, with his club.
import QtQuick
import QtQuick.Layouts
import Zubafon

ListRow {
    spacing: Theme.margin

    Crest { sprite: row.logo; size: Theme.buttonHeight }
    ColumnLayout {
        Layout.fillHeight: false
        spacing: Theme.focusWidth

        RowLayout {
            spacing: Theme.gap

            ZubLabel { objectName: "coachName"; Layout.maximumWidth: Math.ceil(implicitWidth); labelStyle: "Heading"; text: row.coachName; color: row.nameColor }
            NoAccountIcon { visible: row.noAccount }
            Plate { objectName: "inVacation"; visible: row.onVacation; implicitHeight: Theme.chipHeight; text: tr("COACH_VACATION") }
            Spacer { Layout.fillHeight: false }
        }
        ZubLabel { objectName: "teamName"; visible: text !== ""; text: row.teamName }
        ZubLabel { labelStyle: "Caption"; text: row.teamName === "" ? tr("COACH_UNEMPLOYED") : row.league }
    }
    IconButton {
        objectName: "vacationButton"
        visible: row.canSwitchVacation
        size: Theme.fieldHeight
        buttonStyle: row.onVacation ? "Selected" : "Fill"
        iconName: "beach_access"
        tooltip: tr(row.onVacation ? "COACHES_END_VACATION" : "COACHES_START_VACATION")
        onClicked: row.VacationPressed()
    }
    IconButton {
        objectName: "removeButton"
        visible: row.canRemove
        size: Theme.fieldHeight
        buttonStyle: "Danger"
        iconName: "person_remove"
        tooltip: tr("COACHES_REMOVE")
        onClicked: row.RemoveCoach()
    }
}
