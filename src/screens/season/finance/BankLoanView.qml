import QtQuick
import QtQuick.Layouts
import Zubafon

Page {
    readonly property bool available: view.unavailable === ""

    title: tr("MENU_BANK_LOAN")
    subtitle: view.teamName
    sprite: view.logo
    maximumWidth: Theme.twoCardsWidth

    CardPair {
        Card {
            objectName: "account"
            Layout.preferredWidth: 1
            Layout.fillHeight: Ui.landscape
            padding: Theme.popUpPadding
            spacing: Theme.margin

            Figure { objectName: "money"; label: tr("BANK_LOAN_MONEY"); value: view.money }
            Divider {}
            ValueLine { objectName: "currentLoan"; label: tr("BANK_LOAN_CURRENT"); value: view.currentLoan; valueStyle: "Strong" }
            ZubLabel { objectName: "maxLoan"; labelStyle: "Caption"; wrap: true; text: view.maxLoan }
            Spacer { visible: Ui.landscape }
        }
        Card {
            objectName: "loanPanel"
            Layout.preferredWidth: 1
            Layout.fillHeight: Ui.landscape
            padding: Theme.popUpPadding
            spacing: Theme.margin

            Figure { objectName: "loanValue"; visible: available; label: tr("BANK_LOAN_NEW"); value: view.loanValue }
            Slider {
                objectName: "loanSlider"
                visible: available
                from: 0
                to: view.sliderMaximum
                current: view.loanSteps
                fillColor: view.refused ? Theme.trouble : Theme.accent
                onPicked: amount => view.OnSliderValueChanged(amount)
            }
            ValueLine { visible: available; label: view.minimumText; value: view.maximumText; valueStyle: "Caption" }
            ZubLabel { objectName: "interestPercentage"; visible: available; labelStyle: "Quiet"; wrap: true; text: view.interestPercentage }
            ZubLabel { objectName: "interestValue"; visible: available && text !== ""; wrap: true; text: view.interestValue }

            EmptyState {
                objectName: "unavailable"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                visible: !available
                iconName: "account_balance"
                text: view.unavailable
            }
            Spacer { visible: Ui.landscape }
        }
    }
    footer: [
        BackButton {},
        ZubButton { objectName: "okButton"; visible: available; primary: true; text: tr("GEN_OK"); onClicked: view.OkPressed() }
    ]
}
