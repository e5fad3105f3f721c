import QtQuick
import QtQuick.Layouts
import Zubafon

ViewRoot {
    id: root

    opaque: true
    defaultButton: playButton

    ZubImage { anchors.fill: parent; sprite: "art/splash"; fillMode: Image.PreserveAspectCrop }
    ZubImage {
        objectName: "menuLogo"
        x: ((Ui.landscape ? panel.x : root.width) - width) / 2
        y: Math.max(extras.y + Theme.headingHeight,
                    Ui.landscape ? root.height * Theme.splashLogoCentre - height / 2 : (panel.y - height) * Theme.menuLogoPlace)
        width: Math.min(Theme.logoWidth, (Ui.landscape ? panel.x : root.width) - 2 * Theme.margin)
        height: Math.min(Theme.logoHeight, (Ui.landscape ? root.height : panel.y) - 2 * Theme.headingHeight)
        sprite: "art/logo"

        MouseArea {
            anchors.fill: parent
            onPressed: view.LogoImagePressing()
            onExited: view.LogoImageExit()
            onCanceled: view.LogoImageExit()
            onClicked: view.LogoImagePressed()
        }
    }
    Row {
        id: extras
        x: Theme.margin
        y: Theme.margin
        spacing: Theme.smallGap

        MenuExtra { objectName: "unionIcon"; visible: view.coachUnion; iconName: "shield"; text: tr("MENU_EXTRA_UNION") }
        MenuExtra { objectName: "sponsorshipIcon"; visible: view.sponsorship; iconName: "paid"; text: tr("MENU_EXTRA_SPONSORSHIP") }
    }
    Card {
        id: panel

        readonly property real room: root.height - view.bannerInset

        x: Ui.landscape ? root.width - width - Theme.menuInset * root.width : (root.width - width) / 2
        y: Ui.landscape ? (room - height) / 2 : room - height - Theme.popUpPadding
        width: Ui.landscape ? Theme.menuWidth : root.width - 2 * Theme.popUpPadding
        padding: Theme.menuPadding
        spacing: Theme.gap
        radius: Theme.radius + padding / 2
        color: Theme.menuGlass
        border { width: Theme.lineWidth; color: Theme.hoverWash }

        Pressable {
            id: playButton
            objectName: "playButton"
            Layout.fillWidth: true
            implicitHeight: Theme.menuTileHeight
            color: Theme.accent
            text: tr("MENU_PLAYBUTTON")
            onClicked: view.PlayPressed()

            Row {
                anchors.centerIn: parent
                spacing: Theme.margin

                Icon { anchors.verticalCenter: parent.verticalCenter; name: "sports_soccer"; size: Theme.menuPlayIconSize; color: Theme.onAccent }
                ZubLabel { anchors.verticalCenter: parent.verticalCenter; labelStyle: "MenuPlay"; text: playButton.text; color: Theme.onAccent }
            }
        }
        TileGrid {
            columns: 3
            cellSize.height: Theme.menuTileHeight

            MenuTile { objectName: "editorButton"; iconName: "edit"; text: tr("MENU_EDITORBUTTON"); notification: view.editorBadge; onClicked: view.EditorPressed() }
            MenuTile { objectName: "updatesButton"; iconName: "cloud_download"; text: tr("MENU_UPDATESBUTTON"); onClicked: view.UpdatesPressed() }
            MenuTile { objectName: "rankingButton"; iconName: "leaderboard"; text: tr("MENU_RANKINGBUTTON"); onClicked: view.RankingPressed() }
            MenuTile { objectName: "optionsButton"; iconName: "settings"; text: tr("OPTIONS_TITLE"); onClicked: view.OptionsPressed() }
            MenuTile { objectName: "languageButton"; iconName: "language"; text: tr("OPTIONS_LANGUAGEBUTTON"); onClicked: view.LanguagePressed() }
            MenuTile { objectName: "aboutButton"; iconName: "info"; text: tr("MENU_ABOUTBUTTON"); onClicked: view.AboutPressed() }
        }
        ZubButton { objectName: "retrieveInfoButton"; visible: text !== ""; iconName: "campaign"; text: view.infoCaption; onClicked: view.InfoPressed() }
        ZubButton {
            objectName: "exitButton"
            implicitHeight: Theme.fieldHeight
            buttonStyle: "Flat"
            iconName: "logout"
            text: tr("MENU_EXIT")
            onClicked: view.ExitPressed()
        }
    }
}
