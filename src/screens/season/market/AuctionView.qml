import QtQuick
import QtQuick.Layouts
import Zubafon

Page {
    id: page

    readonly property bool selling: view.status === "SellingPlayer"
    readonly property bool ended: view.status === "PlayerSold"
    readonly property bool bidding: !selling && !ended

    title: tr("AUCTION_TITLE")
    subtitle: tr("AUCTION_SELLER", view.seller)
    sprite: view.sellerLogo
    maximumWidth: Theme.twoCardsWidth
    // A stray key never makes a bid.
    defaultButton: ended ? ok : null

    CardPair {
        Card {
            Layout.preferredWidth: 1
            Layout.fillHeight: Ui.landscape
            padding: Theme.popUpPadding
            spacing: Theme.margin

            RowLayout {
                Layout.fillHeight: false
                spacing: Theme.margin

                ColumnLayout {
                    spacing: Theme.gap

                    ZubLabel { objectName: "playerName"; labelStyle: "Title"; text: view.player.name }
                    RowLayout {
                        spacing: Theme.gap

                        PositionChip { text: view.player.position; color: view.player.positionColor }
                        Flag { sprite: view.player.flag }
                        ZubLabel { labelStyle: "Quiet"; text: view.country }
                        Crest { visible: view.player.absenceIcon !== ""; sprite: view.player.absenceIcon; size: Theme.iconSize }
                        ZubLabel { Layout.fillWidth: false; visible: view.player.absenceIcon !== ""; text: view.player.absence; color: Theme.trouble }
                    }
                }
                Figure { Layout.fillWidth: false; label: tr("GEN_SKILL"); value: view.player.skill }
            }
            Divider {}
            ValueLine { label: tr("GEN_BEHAVIOUR"); value: view.player.behaviour }
            ValueLine { label: tr("AUCTION_SEASON_GOALS"); value: view.goals }
            ValueLine { objectName: "basePrice"; label: tr("AUCTION_BASE_PRICE"); value: page.selling ? view.amountText : view.basePrice; valueStyle: "Strong" }
            ZubLabel { labelStyle: "Caption"; text: tr("GEN_NEW_SALARY", view.newSalary) }
        }
        Card {
            Layout.preferredWidth: 1
            Layout.fillHeight: Ui.landscape
            Layout.minimumHeight: Theme.auctionCardHeight
            padding: Theme.popUpPadding
            spacing: Theme.margin

            RowLayout {
                objectName: "bidder"
                Layout.fillHeight: false
                visible: page.bidding
                spacing: Theme.margin

                Crest { sprite: view.bidder.logo; size: Theme.hubCrestSize }
                ColumnLayout {
                    spacing: 2

                    ZubLabel { labelStyle: "Heading"; text: view.bidder.name }
                    ZubLabel { labelStyle: "Caption"; text: view.bidder.coach; color: Theme.human }
                    ZubLabel { labelStyle: "Caption"; text: tr("PLAYERBUY_MONEYTOTAL", view.bidder.money) }
                }
            }
            ZubLabel { visible: page.selling; labelStyle: "Quiet"; wrap: true; text: tr("AUCTION_SELLING_HINT") }
            Figure { objectName: "amount"; visible: !page.ended; label: page.selling ? tr("AUCTION_BASE_PRICE") : tr("AUCTION_YOUR_BID"); value: view.amountText }
            Slider {
                objectName: "amountSlider"
                visible: !page.ended
                from: view.lowest
                to: view.highest
                current: view.amount
                // Round sums, a few hundred of them from end to end.
                stepSize: Math.pow(10, Math.floor(Math.log10(Math.max(100, to - from))) - 2)
                snapMode: Slider.NoSnap
                onPicked: amount => view.PickAmount(amount <= from || amount >= to ? amount : Math.round(amount / stepSize) * stepSize)
            }
            ValueLine { visible: !page.ended; label: view.lowestText; value: view.highestText; valueStyle: "Caption" }

            Spacer { visible: page.ended }
            Crest { Layout.alignment: Qt.AlignHCenter; visible: page.ended && sprite !== ""; sprite: view.buyerLogo; size: Theme.pictureSize }
            Icon { Layout.alignment: Qt.AlignHCenter; visible: page.ended && view.buyerLogo === ""; name: "gavel"; size: Theme.hubCrestSize; color: Theme.quiet }
            ZubLabel { objectName: "information"; visible: page.ended; labelStyle: "Heading"; wrap: true; text: view.information; horizontalAlignment: Text.AlignHCenter }
            Spacer { visible: page.ended }
        }
    }
    footer: [
        ZubButton {
            objectName: "cancelButton"
            visible: !page.ended
            text: page.selling ? tr("GEN_CANCEL") : tr("AUCTION_PASS")
            onClicked: view.CancelPressed()
        },
        ZubButton {
            id: ok
            objectName: "okButton"
            primary: true
            iconName: page.ended ? "" : "gavel"
            text: page.ended ? tr("GEN_OK") : page.selling ? tr("AUCTION_START") : tr("AUCTION_BID")
            onClicked: view.OkPressed()
        }
    ]
}
