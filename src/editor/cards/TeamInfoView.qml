import QtQuick
import QtQuick.Layouts
import Zubafon

PopUp {
    tall: true
    maximumWidth: Ui.landscape ? Theme.teamCardWidth : Theme.popUpWidth
    defaultButton: view.conflictMode ? closeConflictButton : closeButton

    ZubLabel { objectName: "longName"; labelStyle: "Title"; wrap: true; text: view.longName }
    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.margin

        Crest { objectName: "logoOrShirt"; Layout.alignment: Qt.AlignTop; sprite: view.crest; tint: view.crestTint; size: Theme.cardCrestSize }
        ColumnLayout {
            spacing: Theme.smallGap / 2

            Plate { objectName: "backColor"; Layout.maximumWidth: parent.width; color: view.backColor; textColor: view.textColor; text: view.shortName }
            ZubLabel { objectName: "coach"; labelStyle: "Quiet"; text: view.coach }
            RowLayout {
                spacing: Theme.smallGap

                Flag { sprite: view.countryFlag }
                ZubLabel { objectName: "countryName"; Layout.fillWidth: false; Layout.maximumWidth: implicitWidth; text: view.countryName }
                Flag { objectName: "regionTab"; visible: view.hasRegion; sprite: view.regionFlag }
                ZubLabel { objectName: "regionName"; visible: view.hasRegion; text: view.regionName }
                Item { Layout.fillWidth: true; visible: !view.hasRegion }
            }
            ZubLabel { objectName: "level"; text: view.level }
        }
        IconButton {
            objectName: "topButton"
            Layout.alignment: Qt.AlignTop
            visible: !view.conflictMode
            iconName: "edit"
            tooltip: tr("EDITOR_EDIT_TEAM_TITLE")
            onClicked: view.OpenEditTeam()
        }
    }
    Pressable {
        objectName: "invalidTeamsDetectedWarning"
        Layout.fillWidth: true
        implicitHeight: Math.max(Theme.fieldHeight, warningRow.implicitHeight + 2 * Theme.smallGap)
        visible: !view.isValid
        radius: Theme.fieldRadius
        color: Theme.alert
        text: tr("ERROR_INVALID_TEAM")
        onClicked: view.WarningMessageButton()

        RowLayout {
            id: warningRow

            anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
            spacing: Theme.gap

            Icon { name: "warning" }
            ZubLabel { labelStyle: "Strong"; wrap: true; text: tr("ERROR_INVALID_TEAM") }
            Icon { name: "info" }
        }
    }
    ZubLabel { labelStyle: "Section"; text: view.squadSize }
    RowList {
        objectName: "players"
        rows: view.players
        backdrop: Theme.card
        emptyText: tr("EDITOR_NO_PLAYERS")
        emptyIcon: "group_off"

        delegate: ListRow {
            PositionChip { text: row.position; color: row.positionColor }
            ZubLabel { visible: Ui.landscape; Layout.fillWidth: false; Layout.preferredWidth: Theme.cardPositionWidth; labelStyle: "Quiet"; text: row.positionName }
            Flag { sprite: row.flag }
            ZubLabel { text: row.name }
            Icon { visible: row.star; name: "star"; color: Theme.human }
            ZubLabel { visible: Ui.landscape; Layout.fillWidth: false; Layout.preferredWidth: Theme.cardCountryWidth; labelStyle: "Quiet"; text: row.country }
            ZubLabel { Layout.fillWidth: false; Layout.preferredWidth: Theme.cardBehaviourWidth; labelStyle: "Quiet"; text: row.behaviour }
        }
    }
    RowLayout {
        visible: view.conflictMode && view.showsVersions
        spacing: Theme.gap

        RadioButton { objectName: "oldToggle"; text: tr("EDITOR_VERSION_YOURS"); checked: !view.showsIncoming; onChosen: view.OldTeamConflict() }
        RadioButton { objectName: "newToggle"; text: tr("EDITOR_VERSION_INCOMING"); checked: view.showsIncoming; onChosen: view.NewTeamConflict() }
    }
    Toggle {
        objectName: "vToggle"
        visible: view.conflictMode
        enabled: view.canChoose
        text: tr("EDITOR_TAKE_INCOMING")
        checked: view.takesIncoming
        onChosen: on => view.vTogglePressed(on)
    }
    buttons: [
        BackButton { id: closeButton; iconName: "close"; text: tr("GEN_CLOSE") },
        ZubButton {
            objectName: "addButton"
            visible: !view.conflictMode
            primary: true
            iconName: "person_add"
            text: tr("EDITOR_ADD_PLAYER")
            onClicked: view.AddButton()
        },
        ZubButton {
            objectName: "keepbothButton"
            visible: view.conflictMode && view.canKeepBoth
            iconName: "call_split"
            text: tr("EDITOR_KEEP_BOTH")
            onClicked: view.KeepbothPressed()
        },
        ZubButton {
            id: closeConflictButton
            objectName: "closeConflictButton"
            visible: view.conflictMode
            primary: true
            iconName: "check"
            text: tr("GEN_OK")
            onClicked: view.CloseConflictTeamInfoView()
        }
    ]
}
