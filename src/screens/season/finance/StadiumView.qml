import QtQuick
import QtQuick.Layouts
import Zubafon

Page {
    title: tr("STADIUM_TITLE")
    subtitle: view.teamName
    sprite: view.logo
    narrow: true

    Card {
        objectName: "stadium"
        Layout.alignment: Qt.AlignVCenter
        padding: Theme.popUpPadding
        spacing: Theme.margin

        Icon { Layout.alignment: Qt.AlignHCenter; name: "event_seat"; size: Theme.hubCrestSize; color: Theme.quiet }
        Figure { objectName: "seats"; Layout.alignment: Qt.AlignHCenter; label: tr("STADIUM_SEATS"); value: view.seats }
        Divider {}
        ValueLine { objectName: "seatCost"; label: view.seatCostHeader; value: view.seatCost; valueStyle: "Strong" }
        ValueLine { objectName: "money"; label: tr("STADIUM_MONEY"); value: view.money; valueColor: view.canBuy || view.seatCost === "" ? Theme.text : Theme.trouble }
    }
    footer: [
        BackButton {},
        ZubButton {
            objectName: "buyButton"
            primary: true
            enabled: view.canBuy
            iconName: "add"
            text: tr("STADIUM_BUY")
            onClicked: view.OnBuySeatsPressed()
        }
    ]
}
