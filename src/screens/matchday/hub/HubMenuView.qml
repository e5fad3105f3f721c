import QtQuick
import QtQuick.Layouts
import Zubafon

PopUp {
    title: tr(view.titleKey)
    maximumWidth: Ui.landscape ? Theme.formWidth : Theme.popUpWidth

    ScrollArea {
        GridLayout {
            columns: Ui.landscape ? 2 : 1
            rowSpacing: Theme.smallGap
            columnSpacing: Theme.smallGap

            Repeater {
                model: view.items.length

                Pressable {
                    id: entry

                    readonly property var item: view.items[index]
                    readonly property color ink: enabled ? Theme.MENUITEM_STANDARD_TEXTCOLOR : Theme.MENUITEM_DISABLED_TEXTCOLOR

                    objectName: item.key
                    Layout.fillWidth: true
                    implicitHeight: Theme.fieldHeight
                    radius: Theme.fieldRadius
                    enabled: item.enabled
                    color: enabled ? Theme.MENUITEM_STANDARD_BACKGROUNDCOLOR : Theme.MENUITEM_DISABLED_BACKGROUNDCOLOR
                    text: tr(item.key)
                    onClicked: item.choose()

                    RowLayout {
                        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
                        spacing: Theme.margin

                        Icon { name: entry.item.icon; color: entry.enabled ? Theme.quiet : entry.ink }
                        ZubLabel { text: entry.text; color: entry.ink }
                    }
                }
            }
        }
    }

    buttons: ZubButton { objectName: "closeButton"; buttonStyle: "Flat"; text: tr("TEAM_CLOSEPANEL"); onClicked: view.BackPressed() }
}
