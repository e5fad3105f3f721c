// A season screen that shows one competition at a time, chosen in the strips of a TopHScrollController. In landscape
// a card beside the list names the competition, with `details` beneath; Back stays centred in the footer.
import QtQuick
import QtQuick.Layouts
import Zubafon

Page {
    property alias details: detailColumn.data
    // Buttons above Back.
    property alias actions: actionGrid.data

    subtitle: view.competitionName
    footerBeside: false

    TopTabs { objectName: "countryTabs" }
    TopTabs { objectName: "competitionTabs" }

    side: Card {
        visible: Ui.landscape
        Layout.fillHeight: true
        opacity: view.competitionName === "" ? 0 : 1
        spacing: Theme.gap

        Flag {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.margin
            size: Theme.pictureSize
            sprite: view.competitionFlag
        }
        ZubLabel { labelStyle: "Heading"; text: view.competitionName; wrap: true; horizontalAlignment: Text.AlignHCenter }
        ColumnLayout { id: detailColumn; Layout.fillHeight: false; spacing: Theme.gap }
        Item { Layout.fillHeight: true }
    }
    footer: GridLayout {
        columns: Ui.landscape ? 2 : 1
        rowSpacing: Theme.gap
        columnSpacing: Theme.gap

        RowLayout { id: actionGrid; visible: children.length > 0; spacing: Theme.gap }
        BackButton {}
    }
}
