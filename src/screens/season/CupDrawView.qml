import QtQuick
import QtQuick.Layouts
import Zubafon

CompetitionPage {
    title: tr("CUP_DRAW_TITLE")

    RowList {
        objectName: "draw"
        rows: view.draw
        sectioned: true
        emptyText: tr(view.competitionName === "" ? "CUP_DRAW_NO_CUPS" : "CUP_DRAW_NO_TIES")
        emptyIcon: "emoji_events"
        onHeightChanged: view.ListResized(Math.floor((height - 2 * Theme.headingHeight) / rowHeight))

        delegate: ListRow {
            ClubCell { objectName: "first"; club: row.first; crestOnRight: row.isTie }
            ZubLabel { Layout.fillWidth: false; visible: row.isTie; labelStyle: "Caption"; text: tr("CUP_DRAW_VERSUS") }
            ClubCell { objectName: "second"; visible: row.isTie; club: row.second }
        }
    }
    details: ZubLabel { labelStyle: "Quiet"; text: view.clubsLeft; horizontalAlignment: Text.AlignHCenter }
}
