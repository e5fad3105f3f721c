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
        // The club a coach comes to: wide enough for the longest division names.
        readonly property real widestPanel: Ui.landscape ? Theme.clubPanelWidthLandscape : Theme.coachNewsPanelWidth

        objectName: "news"
        rows: view.news
        rowHeight: Theme.twoLineRowHeight

        delegate: ListRow {
            spacing: Theme.smallGap

            ZubLabel { text: row.coach; color: row.coachColor; wrap: true; maximumLineCount: 2; elide: Text.ElideRight }
            // The club a coach leaves grows from the narrower width only where its names need it.
            TeamPanel {
                club: row.panel2
                implicitWidth: Math.min(Math.max(list.panelWidth, textWidth), list.widestPanel)
                visible: row.panel2.name !== ""
            }
            ZubLabel {
                Layout.fillWidth: false
                visible: row.action !== ""
                labelStyle: "Caption"
                text: row.action
                color: row.coachColor
            }
            Icon { visible: row.panel2.name !== ""; name: "arrow_forward"; color: Theme.quiet; size: Theme.smallIconSize }
            TeamPanel { club: row.panel1; implicitWidth: list.widestPanel }
            Crest { sprite: row.icon }
        }
    }
    footer: BackButton { id: back; text: tr("COACHNEWS_CONTINUE"); iconName: "arrow_forward"; primary: true }
}
