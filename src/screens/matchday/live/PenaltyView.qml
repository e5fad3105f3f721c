import QtQuick
import QtQuick.Layouts
import Zubafon
import "../lineup"

PopUp {
    readonly property bool wide: Ui.landscape && view.choosing

    title: tr("MATCHES_PENALTY")
    maximumWidth: wide ? Theme.penaltyPanelWidth : Theme.popUpWidth

    GridLayout {
        columns: wide ? 2 : 1
        columnSpacing: Theme.popUpPadding
        rowSpacing: Theme.margin

        ColumnLayout {
            Layout.preferredWidth: 1
            Layout.fillWidth: true
            Layout.fillHeight: false
            spacing: Theme.margin

            Scoreboard { home: view.home; away: view.away }
            Divider {}
            Plate { Layout.alignment: Qt.AlignHCenter; text: view.teamName; color: view.teamColor; textColor: view.teamTextColor }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: implicitWidth
                Layout.preferredHeight: Theme.rowHeight
                Layout.fillHeight: false
                spacing: Theme.gap

                Crest { visible: sprite !== ""; sprite: view.resultIcon }
                ZubLabel {
                    objectName: "status"
                    labelStyle: view.resultIcon === "" ? "Heading" : "Title"
                    text: view.choosing ? tr("MATCHES_CHOOSE_TAKER") : view.status
                }
            }
        }
        RowList {
            objectName: "takers"
            Layout.preferredWidth: 1
            visible: view.choosing
            color: Theme.page
            backdrop: Theme.card
            rows: view.takers
            delegate: SubstituteRow {}
        }
    }
}
