import QtQuick
import QtQuick.Layouts
import Zubafon

Page {
    title: tr("MENU_ABOUT")
    narrow: true

    Card {
        Layout.fillHeight: true

        Spacer {}
        Pressable {
            objectName: "icon"
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: Theme.pictureSize * (Ui.landscape ? 1.25 : 2)
            implicitHeight: implicitWidth
            tooltip: tr("SYSTEM_INFO")
            onPressedChanged: pressed ? view.IconPressing() : view.IconExit()
            onClicked: view.IconPressed()

            ZubImage { anchors { fill: parent; margins: Theme.smallGap } sprite: "art/icon" }
        }
        ZubLabel { objectName: "titleText"; labelStyle: "Display"; horizontalAlignment: Text.AlignHCenter; text: view.titleText }
        ZubLabel { objectName: "versionText"; labelStyle: "Quiet"; horizontalAlignment: Text.AlignHCenter; text: view.versionText }
        Spacer {}
        ZubLabel { objectName: "lowerText"; labelStyle: "Caption"; wrap: true; horizontalAlignment: Text.AlignHCenter; text: view.lowerText }
    }
    GridLayout {
        Layout.fillHeight: false
        columns: Ui.landscape ? 2 : 1
        rowSpacing: Theme.gap
        columnSpacing: Theme.gap

        component Link: ZubButton { implicitWidth: Theme.buttonWidth; implicitHeight: Theme.fieldHeight }

        Link { objectName: "officialSiteButton"; iconName: "public"; text: tr("ABOUT_OFFICIAL_SITE"); onClicked: view.OfficialSitePressed() }
        Link { objectName: "commentsButton"; iconName: "forum"; text: tr("ABOUT_COMMENTS"); onClicked: view.CommentsPressed() }
        Link { objectName: "privacyPolicyButton"; iconName: "policy"; text: tr("ABOUT_PRIVACY_POLICY"); onClicked: view.PrivacyPolicyPressed() }
        Link { objectName: "eulaButton"; iconName: "gavel"; text: tr("ABOUT_EULA"); onClicked: view.EulaPressed() }
    }
    footer: [
        BackButton {},
        ZubButton {
            objectName: "adsConsentButton"
            visible: view.showAdsConsentButton
            iconName: "smart_display"
            text: tr("ADS_CONSENT_TITLE")
            onClicked: view.AdsConsentPressed()
        }
    ]
}
