import QtQuick
import QtQuick.Layouts
import Zubafon

Page {
    title: tr("BUGREPORT_TITLE")
    subtitle: tr("BUGREPORT_SUBTITLE")

    // A caption over its input, with the characters used and allowed when there is a `counted` input.
    component Captioned: ColumnLayout {
        id: captioned

        property string caption
        property Item counted: null

        Layout.fillHeight: false
        spacing: Theme.smallGap / 2

        RowLayout {
            ZubLabel { labelStyle: "Caption"; text: captioned.caption }
            ZubLabel {
                objectName: "countText"
                Layout.fillWidth: false
                labelStyle: "Caption"
                text: captioned.counted ? captioned.counted.length + "/" + captioned.counted.maximumLength : ""
            }
        }
    }
    // Edits the view's text that `field` names.
    component Line: InputField {
        required property string field

        text: view[field]
        maximumLength: view.limits[field]
        onTextEdited: view[field] = text
    }
    component Section: Card {
        Layout.preferredWidth: Theme.formWidth
        Layout.fillHeight: true
        spacing: Theme.gap
    }

    ScrollArea {
        GridLayout {
            rowSpacing: Theme.gap
            columnSpacing: Theme.gap

            Section {
                Layout.row: 0
                Layout.column: 0

                GridLayout {
                    columns: Ui.landscape ? 2 : 1
                    rowSpacing: Theme.gap
                    columnSpacing: Theme.gap

                    Captioned {
                        caption: tr("GEN_NAME")
                        Line { objectName: "nameInput"; field: "name"; placeholderText: tr("BUGREPORT_PLACEHOLDER_NAME") }
                    }
                    Captioned {
                        caption: tr("GEN_EMAIL")
                        Line { objectName: "emailInput"; field: "email"; placeholderText: tr("BUGREPORT_PLACEHOLDER_EMAIL") }
                    }
                }
                Toggle { objectName: "rememberMeToggle"; text: tr("BUGREPORT_REMEMBER_ME"); checked: view.rememberMe; onChosen: on => view.rememberMe = on }
            }
            Section {
                Layout.row: Ui.landscape ? 0 : 1
                Layout.column: Ui.landscape ? 1 : 0
                Layout.rowSpan: Ui.landscape ? 2 : 1

                Captioned {
                    caption: tr("BUGREPORT_TYPE")
                    DropDown { objectName: "typeDropdown"; options: view.types; currentIndex: view.type; onPicked: index => view.type = index }
                }
                Captioned {
                    objectName: "summary"
                    caption: tr("BUGREPORT_SUMMARY")
                    counted: summary
                    Line { id: summary; objectName: "summaryInput"; field: "summary"; placeholderText: tr("BUGREPORT_PLACEHOLDER_SUMMARY") }
                }
                Captioned {
                    objectName: "description"
                    Layout.fillHeight: true
                    caption: tr("BUGREPORT_DESCRIPTION")
                    counted: description

                    InputArea {
                        id: description
                        objectName: "descriptionInput"
                        Layout.fillHeight: true
                        maximumLength: view.limits.description
                        placeholderText: tr("BUGREPORT_PLACEHOLDER_DESCRIPTION")
                        onTextChanged: view.description = text
                    }
                }
            }
            Section {
                Layout.row: Ui.landscape ? 1 : 2
                Layout.column: 0
                spacing: Theme.smallGap / 2

                Toggle { objectName: "attachSaveToggle"; text: tr("BUGREPORT_ATTACH_SAVE"); checked: view.attachSave; onChosen: on => view.SetAttachSave(on) }
                DropDown { objectName: "saveDropdown"; visible: view.attachSave; options: view.saves; currentIndex: view.save; onPicked: index => view.save = index }
                Toggle { objectName: "attachImagesToggle"; text: tr("BUGREPORT_ATTACH_IMAGES"); checked: view.attachImages; onChosen: on => view.attachImages = on }
                AttachedImages { visible: view.attachImages }
            }
        }
    }
    footer: [
        BackButton { iconName: "close"; text: tr("GEN_CLOSE") },
        ZubButton { objectName: "sendButton"; primary: true; iconName: "send"; text: tr("BUGREPORT_SEND"); onClicked: view.OnSendPressed() }
    ]
}
