import QtQuick
import QtQuick.Layouts
import Zubafon

PopUp {
    component Field: ColumnLayout {
        id: field

        property string name
        property string label

        Layout.preferredWidth: 1
        spacing: Theme.smallGap / 2

        ZubLabel { labelStyle: "Caption"; text: field.label }
        InputField {
            objectName: field.name
            text: view[field.name]
            maximumLength: 200
            Accessible.name: field.label
            onTextEdited: { view[field.name] = text; view.CheckRequiredFields() }
        }
    }

    title: tr("SHARE_FILE_TITLE", view.clubCount)
    maximumWidth: Ui.landscape ? Theme.formWidth : Theme.popUpWidth
    defaultButton: okButton

    ScrollArea {
        GridLayout {
            columns: Ui.landscape ? 2 : 1
            rowSpacing: Theme.gap
            columnSpacing: Theme.margin

            Field { name: "fileName"; label: tr("SHARE_FIELD_NAME") }
            Field { name: "fileTitle"; label: tr("SHARE_FIELD_TITLE") }
            Field { name: "fileDescription"; label: tr("SHARE_FIELD_DESCRIPTION") }
            Field { name: "fileAuthor"; label: tr("SHARE_FIELD_AUTHOR") }
            Field { name: "fileEmail"; label: tr("SHARE_FIELD_EMAIL") }
            Field { name: "fileWebsite"; label: tr("SHARE_FIELD_WEBSITE") }
        }
        Toggle { objectName: "includeLogosToggle"; text: tr("SHARE_INCLUDE_LOGOS"); checked: view.includeLogos; onChosen: on => view.IncludeLogos(on) }
    }

    buttons: [
        ZubButton { objectName: "cancelButton"; text: tr("GEN_CANCEL"); onClicked: view.BackPressed() },
        ZubButton { id: okButton; objectName: "okButton"; primary: true; enabled: view.complete; iconName: "share"; text: tr("SHARE_TITLE"); onClicked: view.VButton() }
    ]
}
