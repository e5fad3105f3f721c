import QtQuick
import QtQuick.Layouts
import Zubafon

PopUp {
    title: view.title
    tall: true
    maximumWidth: Ui.landscape ? Theme.formWidth : Theme.popUpWidth
    defaultButton: okButton

    // Edits the view's text that `field` names.
    component Line: InputField {
        required property string field

        text: view[field]
        maximumLength: view.limits[field]
        onTextEdited: {
            view[field] = text
            view.CheckValidChoices()
        }
    }

    ScrollArea {
        GridLayout {
            columns: Ui.landscape ? 2 : 1
            rowSpacing: Theme.gap
            columnSpacing: Theme.margin

            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: 1
                spacing: Theme.gap

                Captioned {
                    caption: tr("EDITOR_TEAM_FULL_NAME")
                    Line { objectName: "fullNameField"; field: "fullName"; placeholderText: tr("EDITOR_TEAM_FULL_NAME") }
                }
                Captioned {
                    caption: tr("EDITOR_TEAM_SHORT_NAME")
                    Line { id: shortNameField; objectName: "shortNameField"; field: "shortName"; placeholderText: tr("EDITOR_TEAM_SHORT_NAME") }
                }
                Captioned {
                    caption: tr("EDITOR_TEAM_COACH")
                    Line { objectName: "coachField"; field: "coach"; placeholderText: tr("EDITOR_TEAM_COACH") }
                }
                Captioned {
                    caption: view.levelText
                    Slider {
                        objectName: "levelSlider"
                        from: view.limits.levelMin
                        to: view.limits.levelMax
                        current: view.level
                        onPicked: amount => view.ChangeLevel(amount)
                    }
                }
                Captioned {
                    objectName: "placeCaption"
                    caption: view.placeCaption
                    ColumnLayout {
                        spacing: Theme.smallGap

                        PlaceButton { objectName: "countryButton"; place: view.country; onClicked: view.ChangeCountry() }
                        PlaceButton { objectName: "regionButton"; visible: view.region.shown; place: view.region; onClicked: view.ChangeRegion() }
                    }
                }
            }
            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: 1
                spacing: Theme.gap

                RowLayout {
                    spacing: Theme.gap

                    Crest { objectName: "teamShirt"; sprite: view.shirt; tint: view.shirtTint; size: Theme.logoSlotSize }
                    Item {
                        implicitWidth: Theme.logoSlotSize
                        implicitHeight: Theme.logoSlotSize

                        Crest { objectName: "teamLogo"; anchors.fill: parent; visible: view.hasLogo; sprite: view.logo }
                        Spinner { objectName: "loadingPhoto"; anchors.centerIn: parent; visible: view.loadingPhoto }
                        IconButton {
                            objectName: "changeLogoButton"
                            anchors.fill: parent
                            opacity: view.hasLogo || view.loadingPhoto ? 0 : 1
                            iconName: "add_photo_alternate"
                            tooltip: tr("EDITOR_CHANGE_LOGO")
                            onClicked: view.ChangeLogo()
                        }
                    }
                    IconButton {
                        objectName: "removeLogoButton"
                        visible: view.hasLogo
                        iconName: "delete"
                        tooltip: tr("EDITOR_REMOVE_LOGO")
                        onClicked: view.RemoveLogo()
                    }
                    Item { Layout.fillWidth: true }
                }
                Plate {
                    objectName: "backColor"
                    Layout.fillWidth: true
                    color: view.backColor
                    textColor: view.textColor
                    text: shortNameField.text
                }
                Captioned {
                    caption: tr("EDITOR_BACK_COLOR")
                    Swatches { listName: "backSwatches"; swatches: view.backSwatches; tooltip: tr("EDITOR_BACK_COLOR") }
                }
                Captioned {
                    caption: tr("EDITOR_TEXT_COLOR")
                    Swatches { listName: "textSwatches"; swatches: view.textSwatches; tooltip: tr("EDITOR_TEXT_COLOR") }
                }
                ZubButton {
                    objectName: "revertColorsButton"
                    buttonStyle: "Flat"
                    iconName: "swap_horiz"
                    text: tr("EDITOR_SWAP_COLORS")
                    onClicked: view.RevertColors()
                }
            }
        }
    }
    ZubLabel { objectName: "incompleteText"; visible: !view.canSave; labelStyle: "Caption"; wrap: true; text: tr("EDITOR_TEAM_INCOMPLETE") }
    buttons: [
        ZubButton {
            objectName: "deleteButton"
            visible: !view.isNew
            buttonStyle: "Danger"
            iconName: "delete"
            text: tr("EDITOR_DELETE")
            onClicked: view.DeleteTeam()
        },
        BackButton { iconName: "close"; text: tr("GEN_CANCEL") },
        ZubButton {
            id: okButton
            objectName: "vButton"
            primary: true
            enabled: view.canSave
            iconName: "check"
            text: tr("GEN_OK")
            onClicked: view.ConfirmChanges()
        }
    ]
}
