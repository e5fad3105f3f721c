import QtQuick
import QtQuick.Layouts
import Zubafon

PopUp {
    title: view.title
    tall: true
    maximumWidth: Ui.landscape ? Theme.formWidth : Theme.popUpWidth
    defaultButton: okButton

    ScrollArea {
        ColumnLayout {
            spacing: Theme.gap

            Captioned {
                caption: tr("GEN_NAME")
                InputField {
                    objectName: "playerNameField"
                    text: view.name
                    maximumLength: view.nameLimit
                    placeholderText: tr("GEN_NAME")
                    onTextEdited: {
                        view.name = text
                        view.CheckValidChoices()
                    }
                }
            }
            ColumnLayout {
                spacing: Theme.gap

                Captioned {
                    objectName: "positionsHolder"
                    caption: tr("GEN_POSITION")

                    Flow {
                        Layout.fillWidth: true
                        // Room for the ring round the chosen chip, which would otherwise lie over the caption.
                        padding: Theme.focusWidth * 2
                        spacing: Theme.smallGap

                        Repeater {
                            objectName: "positions"
                            model: view.positions

                            Pressable {
                                width: Theme.positionChoiceWidth
                                height: Theme.positionChoiceHeight
                                radius: Theme.smallRadius
                                color: modelData.color
                                tooltip: modelData.code
                                text: modelData.code
                                opacity: modelData.on ? 1 : Theme.disabledOpacity
                                onClicked: view.ChangePosition(index)

                                ZubLabel {
                                    anchors.fill: parent
                                    labelStyle: "Plate"
                                    color: Ui.inkOn(parent.color)
                                    horizontalAlignment: Text.AlignHCenter
                                    text: modelData.code
                                }
                                Rectangle {
                                    anchors { fill: parent; margins: -Theme.focusWidth * 2 }
                                    radius: Theme.smallRadius + Theme.focusWidth * 2
                                    color: "transparent"
                                    visible: modelData.on
                                    border { width: Theme.focusWidth; color: Theme.text }
                                }
                            }
                        }
                    }
                    ZubLabel { objectName: "fieldPosition"; labelStyle: "Quiet"; text: view.fieldPosition !== "" ? view.fieldPosition : tr("EDITOR_CHOOSE_POSITION") }
                }
                Captioned {
                    objectName: "behaviourHolder"
                    caption: tr("GEN_BEHAVIOUR")

                    GridLayout {
                        columns: Ui.landscape ? 3 : 2
                        rowSpacing: 0
                        columnSpacing: Theme.smallGap

                        Repeater {
                            objectName: "behaviours"
                            model: view.behaviours

                            RadioButton {
                                Layout.preferredWidth: 1
                                text: modelData.text
                                checked: modelData.on
                                onChosen: view.ChangeBeheviour(modelData.value)
                            }
                        }
                    }
                }
            }
            Toggle { objectName: "isStar"; text: tr("EDITOR_PLAYER_STAR"); checked: view.isStar; onChosen: on => view.isStar = on }
            Captioned {
                caption: tr("GEN_NATIONALITY")
                PlaceButton { objectName: "countryButton"; place: view.country; onClicked: view.ChangeCountry() }
            }
        }
    }
    ZubLabel { objectName: "incompleteText"; visible: !view.canSave; labelStyle: "Caption"; wrap: true; text: tr("EDITOR_PLAYER_INCOMPLETE") }
    buttons: [
        IconButton {
            objectName: "deleteButton"
            visible: !view.isNew
            buttonStyle: "Danger"
            iconName: "delete"
            tooltip: tr("EDITOR_DELETE")
            onClicked: view.DeletePlayer()
        },
        ZubButton {
            objectName: "transferButton"
            visible: !view.isNew
            enabled: view.canSave
            iconName: "swap_horiz"
            text: tr("EDITOR_TRANSFER")
            onClicked: view.TransferPlayer()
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
