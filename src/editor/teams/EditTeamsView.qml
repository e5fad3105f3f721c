import QtQuick
import QtQuick.Layouts
import Zubafon

Page {
    id: root

    // EditTeamsView::Level
    readonly property bool showsTeams: view.level === 2

    title: view.header
    subtitle: view.place
    maximumWidth: Theme.editorWidth
    headerItems: [
        IconButton {
            objectName: "createPackagesButton"
            visible: view.packageMode && !view.isSharing
            size: Theme.fieldHeight
            iconName: "inventory_2"
            tooltip: tr("EDITOR_CREATE_PACKAGES")
            onClicked: view.CreatePackagesButton()
        },
        IconButton {
            objectName: "CallAppUpdateButton"
            visible: view.offersUpdate && !view.isSharing
            size: Theme.fieldHeight
            iconName: "system_update"
            notification: view.appUpdateBadge
            tooltip: tr("EDITOR_TEAMS_UPDATE_TITLE")
            onClicked: view.CallAppUpdate()
        },
        IconButton {
            objectName: "findDuplicatesButton"
            visible: view.duplicatesBadge !== "" && !view.isSharing
            size: Theme.fieldHeight
            iconName: "content_copy"
            notification: view.duplicatesBadge
            tooltip: tr("EDITOR_DUPLICATES_TITLE")
            onClicked: view.FindDuplicateTeamsButton()
        },
        IconButton {
            objectName: "loadButton"
            visible: !view.isSharing
            size: Theme.fieldHeight
            iconName: "folder_open"
            tooltip: tr("EDITOR_OPEN_FILE")
            onClicked: view.OpenSharedFile()
        }
    ]

    Pressable {
        objectName: "invalidTeamsDetectedWarning"
        Layout.fillWidth: true
        implicitHeight: warningLine.implicitHeight + 2 * Theme.smallGap
        visible: view.warning !== ""
        color: Theme.card
        Accessible.name: view.warning
        onClicked: view.WarningMessageButton()

        RowLayout {
            id: warningLine
            anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
            spacing: Theme.gap

            Icon { name: "warning"; color: Theme.human }
            ZubLabel { objectName: "invalidTeamsDetectedWarningMessage"; labelStyle: "Caption"; wrap: true; text: view.warning }
            Icon { name: "info"; color: Theme.quiet }
        }
    }
    RowLayout {
        visible: root.showsTeams
        spacing: Theme.smallGap

        InputField {
            objectName: "searchField"
            iconName: "search"
            text: view.searchText
            placeholderText: tr("EDITOR_SEARCH_TEAM")
            maximumLength: 40
            onTextEdited: view.SearchTeam(text)
        }
        IconButton {
            objectName: "cleanSearchButton"
            visible: view.searchText !== ""
            size: Theme.fieldHeight
            buttonStyle: "Flat"
            iconName: "close"
            tooltip: tr("EDITOR_CLEAR_SEARCH")
            onClicked: view.CleanSearch()
        }
        ZubButton {
            objectName: "sortButton"
            Layout.fillWidth: false
            implicitHeight: Theme.fieldHeight
            iconName: "sort"
            text: tr(view.orderByLevel ? "SORT_TEAM_BY_VALUE" : "SORT_TEAM_BY_NAME")
            onClicked: view.SortButtonClick()
        }
    }
    RowList {
        objectName: "areas"
        visible: !root.showsTeams
        rows: view.areas
        emptyText: tr("EDITOR_NO_TEAMS")
        emptyIcon: "public"

        delegate: ListRow {
            CheckBox { objectName: "tick"; visible: view.isSharing; tooltip: row.name; checked: row.ticked; onChosen: on => row.toggle(on) }
            Flag { sprite: row.flag }
            ZubLabel { text: row.name }
            Icon { visible: row.invalid; name: "warning"; size: Theme.smallIconSize; color: Theme.human }
            ZubLabel { Layout.fillWidth: false; labelStyle: "Quiet"; text: row.count }
            Icon { name: "chevron_right"; color: Theme.quiet; opacity: view.isSharing ? 0 : 1 }
        }
    }
    Table {
        objectName: "teams"
        visible: root.showsTeams
        rows: view.teams
        rowHeight: Theme.editorTeamRowHeight
        emptyText: tr(view.teamCount === 0 ? "EDITOR_NO_TEAMS" : "EDITOR_NO_TEAM_FOUND")
        emptyIcon: "search_off"

        TableColumn {
            visible: view.isSharing
            width: Theme.markSize
            CheckBox { objectName: "tick"; visible: view.isSharing; tooltip: row.name; checked: row.ticked; onChosen: on => row.toggle(on) }
        }
        TableColumn { width: Theme.crestSize; Crest { sprite: row.logo; tint: row.tint } }
        TableColumn {
            heading: tr("GEN_NAME")
            TwoLines {
                ZubLabel { labelStyle: "Strong"; text: row.name }
                ZubLabel { labelStyle: "Caption"; text: row.longName }
            }
        }
        TableColumn {
            width: Theme.smallIconSize
            Icon { visible: row.invalid; name: "warning"; size: Theme.smallIconSize; color: Theme.human }
        }
        NumberColumn { heading: tr("EDITOR_LEVEL"); field: "level"; width: Theme.numberWidth; labelStyle: "Strong" }
    }

    footer: [
        BackButton { visible: !view.isSharing },
        ZubButton { objectName: "shareButton"; visible: !view.isSharing; iconName: "share"; text: tr("SHARE_TITLE"); onClicked: view.Share() },
        ZubButton { objectName: "addButton"; visible: !view.isSharing; primary: true; iconName: "add"; text: tr("EDITOR_NEW_TEAM"); onClicked: view.AddButton() },
        ZubButton { objectName: "closeSharingButton"; visible: view.isSharing; iconName: "close"; text: tr("GEN_CANCEL"); onClicked: view.CloseSharing() },
        ZubButton { objectName: "shareOkButton"; visible: view.isSharing; primary: true; iconName: "share"; text: tr("SHARE_TITLE"); onClicked: view.ShareTeams() }
    ]
}
