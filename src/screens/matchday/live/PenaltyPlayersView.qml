import QtQuick
import QtQuick.Layouts
import Zubafon
import "../lineup"

Page {
    title: view.teamName
    subtitle: tr("PENALTIES_ORDER_HELP")
    sprite: view.logo
    narrow: true
    defaultButton: okButton

    SubstituteList {
        objectName: "takers"
        Layout.preferredHeight: Layout.maximumHeight
        Layout.maximumHeight: Theme.headingHeight + count * Theme.rowHeight
        Layout.alignment: Qt.AlignTop
        rowHeight: (height - Theme.headingHeight) / Math.max(count, 1)
        caption: tr("PENALTIES_ORDER")
        rows: view.takers
        reorderable: true
        onMoved: (from, to) => view.PlayersChanged(from, to)
    }

    footer: ZubButton {
        id: okButton
        objectName: "okButton"
        primary: true
        iconName: "check"
        text: tr("GEN_OK")
        onClicked: view.Close()
    }
}
