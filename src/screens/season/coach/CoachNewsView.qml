import QtQuick
import QtQuick.Layouts
import Zubafon

Page {
    title: tr("COACHNEWS_TITLE")
    subtitle: tr("COACHNEWS_SUBTITLE")
    maximumWidth: Theme.newsWidth
    defaultButton: back

    RowList {
        id: list

        readonly property real panelWidth: Ui.landscape ? Theme.clubPanelWidthLandscape : Theme.clubPanelWidth

        objectName: "news"
        rows: view.news
        rowHeight: Theme.twoLineRowHeight

        delegate: ListRow {
            spacing: Theme.smallGap

            ZubLabel { text: row.coach; color: row.coachColor }
            TeamPanel { club: row.panel2; implicitWidth: list.panelWidth; visible: row.panel2.name !== "" }
            ZubLabel {
                Layout.fillWidth: false
                visible: row.action !== ""
                labelStyle: "Caption"
                text: row.action
                color: row.coachColor
            }
            Icon { visible: row.panel2.name !== ""; name: "arrow_forward"; color: Theme.quiet; size: Theme.smallIconSize }
            TeamPanel { club: row.panel1; implicitWidth: list.panelWidth }
            Crest { sprite: row.icon }
        }
    }
    footer: BackButton { id: back; text: tr("COACHNEWS_CONTINUE"); iconName: "arrow_forward"; primary: true }
}
