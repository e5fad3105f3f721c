import QtQuick
import QtQuick.Layouts
import Zubafon

Page {
    title: view.header
    subtitle: view.place
    narrow: true

    // A tick box that can also say that only some of what it stands for is ticked.
    component GroupTick: CheckBox {
        id: box

        property bool some: false

        Icon { anchors.verticalCenter: parent.verticalCenter; x: box.markX; width: box.markWidth; visible: box.some; name: "remove"; color: Theme.accent }
    }

    GroupTick {
        objectName: "selectAll"
        Layout.leftMargin: Theme.margin
        visible: view.inCountry
        text: tr("IMPORT_SELECT_ALL")
        checked: view.selectAll.all
        some: view.selectAll.some
        onChosen: on => view.selectAll.toggle(on)
    }
    RowList {
        objectName: "areas"
        visible: !view.showsTeams
        rows: view.areas
        rowHeight: Theme.fieldHeight
        emptyText: tr("IMPORT_NO_KNOWN_COUNTRY")
        emptyIcon: "public"

        delegate: ListRow {
            GroupTick { objectName: "tick"; tooltip: row.name; enabled: row.canTick; checked: row.all; some: row.some; onChosen: on => row.toggle(on) }
            Flag { sprite: row.flag }
            ZubLabel { text: row.name }
            ZubLabel { Layout.fillWidth: false; labelStyle: "Quiet"; text: row.count }
            Icon { name: "chevron_right"; color: Theme.quiet }
        }
    }
    RowList {
        objectName: "teams"
        visible: view.showsTeams
        rows: view.teams
        rowHeight: Theme.fieldHeight

        delegate: ListRow {
            CheckBox { objectName: "tick"; tooltip: row.name; enabled: row.canTick; checked: row.ticked; onChosen: on => row.toggle(on) }
            Flag { sprite: row.countryFlag }
            Flag { visible: row.regionFlag !== ""; sprite: row.regionFlag }
            ZubLabel { labelStyle: row.canTick ? "Body" : "Quiet"; text: row.name }
            Plate { Layout.preferredWidth: Theme.importStatusWidth; color: Theme["import" + row.statusName]; text: row.status }
            Icon { name: "chevron_right"; color: Theme.quiet; opacity: row.canTick ? 1 : 0 }
        }
    }
    ZubLabel { objectName: "total"; labelStyle: "Caption"; horizontalAlignment: Text.AlignHCenter; text: view.totalCountriesAndTeams }

    footer: [
        BackButton { visible: view.inCountry },
        ZubButton { objectName: "discardButton"; iconName: "close"; text: tr("IMPORT_DISCARD"); onClicked: view.CloseButton() },
        ZubButton { objectName: "applyButton"; primary: true; enabled: view.canApply; iconName: "check"; text: tr("IMPORT_APPLY"); onClicked: view.ConfirmChanges() }
    ]
}
