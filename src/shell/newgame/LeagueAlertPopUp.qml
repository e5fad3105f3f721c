import QtQuick
import Zubafon

PopUp {
    title: tr("NEWGAME_ALERT_TITLE")
    maximumWidth: Theme.formWidth
    defaultButton: yesButton

    ZubLabel { text: tr("NEWGAME_ALERT_TEXT"); wrap: true; lineHeight: Theme.lineHeight }
    RowList {
        objectName: "countries"
        implicitHeight: count * rowHeight + 2 * (Theme.headingHeight + Theme.smallGap)
        rows: view.countries
        sectioned: true
        color: Theme.control
        backdrop: Theme.card
        delegate: ListRow {
            Flag { sprite: row.flag }
            ZubLabel { text: row.countryName }
        }
    }

    buttons: [
        BackButton {},
        ZubButton { id: yesButton; objectName: "yesButton"; primary: true; iconName: "arrow_forward"; text: tr("NEWGAME_CONTINUE"); onClicked: view.YesButton() }
    ]
}
