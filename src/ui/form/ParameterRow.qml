// One row of the generic form; its `kind` picks the control.
import QtQuick
import QtQuick.Layouts
import Zubafon

RowBase {
    id: root

    component Line: RowLayout {
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
        spacing: Theme.gap
    }
    component Name: ZubLabel { wrap: true; maximumLineCount: 2; elide: Text.ElideRight }
    // The value beside a label, aligned as its row says inside the value column: the form's right share, narrowed for
    // a long label and widened for a long value. `besides` is the width of what follows it on the line.
    component Value: ZubLabel {
        required property Item label
        property real besides: 0
        readonly property real room: parent ? parent.width - parent.spacing - besides : 0

        Layout.fillWidth: false
        Layout.preferredWidth: Math.max(Math.min(implicitWidth, room),
                                        Math.min(room * Theme.formValueShare, room - label.implicitWidth))
        horizontalAlignment: ({ Left: Text.AlignLeft, Center: Text.AlignHCenter })[root.row.alignment] ?? Text.AlignRight
    }

    Loader {
        anchors.fill: parent
        sourceComponent: ({ SectionTitle: title, SectionSubTitle: subtitle, Bool: toggle, RadioButton: radio, Slider: slider,
                            ReadOnly: reading, DropDownList: choice, Button: button, Icon: picture })[root.row.kind] ?? input
    }

    Component {
        id: title

        Pressable {
            objectName: root.row.id
            radius: 0
            color: Theme.track
            enabled: root.row.active
            text: root.row.label
            onClicked: root.row.pressed()

            Line {
                ZubLabel { labelStyle: "Strong"; text: root.row.label }
                Icon { visible: root.row.active; name: root.row.on ? "expand_more" : "chevron_right"; color: Theme.quiet }
            }
        }
    }
    Component {
        id: subtitle
        ZubLabel { labelStyle: "Section"; leftPadding: Theme.margin; rightPadding: Theme.margin; topPadding: Theme.margin; text: root.row.label }
    }
    Component {
        id: toggle
        Toggle { objectName: root.row.id; radius: 0; horizontalPadding: Theme.margin; text: root.row.label; checked: root.row.on; onChosen: on => root.row.switched(on) }
    }
    Component {
        id: radio
        RadioButton { objectName: root.row.id; radius: 0; horizontalPadding: Theme.margin; text: root.row.label; checked: root.row.on; onChosen: root.row.switched(true) }
    }
    Component {
        id: slider

        Item {
            Line {
                Name { text: root.row.label }
                Slider {
                    objectName: root.row.id
                    Layout.fillWidth: false
                    implicitWidth: Theme.formControlWidth
                    implicitHeight: Theme.rowHeight
                    from: root.row.minimum
                    to: root.row.maximum
                    current: root.row.number
                    onPicked: amount => root.row.slid(amount)
                }
                ZubLabel { Layout.fillWidth: false; Layout.preferredWidth: Theme.chipWidth; labelStyle: "Strong"; text: root.row.text; horizontalAlignment: Text.AlignRight }
            }
        }
    }
    Component {
        id: reading

        Item {
            Line {
                ZubLabel { id: readingLabel; text: root.row.label; color: root.row.highlighted ? Theme.human : Theme.quiet }
                Value { objectName: root.row.id; label: readingLabel; text: root.row.text }
            }
        }
    }
    Component {
        id: choice

        Item {
            Line {
                Name { text: root.row.label }
                DropDown {
                    objectName: root.row.id
                    Layout.fillWidth: false
                    implicitWidth: Theme.sideWidth
                    implicitHeight: root.height - Theme.smallGap
                    options: root.row.options
                    currentIndex: root.row.number
                    onPicked: index => root.row.picked(index)
                }
            }
        }
    }
    Component {
        id: button

        Pressable {
            objectName: root.row.id
            radius: 0
            enabled: root.row.active
            text: root.row.label
            onClicked: root.row.pressed()

            Line {
                Name { id: buttonLabel; text: root.row.label; color: root.row.active ? Theme.text : Theme.quiet }
                Value { objectName: "secondText"; label: buttonLabel; besides: buttonIcon.width + Theme.gap; text: root.row.text }
                Crest { id: buttonIcon; sprite: root.row.icon; size: Theme.iconSize; opacity: root.row.active ? 1 : Theme.disabledOpacity }
            }
        }
    }
    Component {
        id: picture

        Item {
            Line {
                spacing: Theme.margin

                Crest { sprite: root.row.icon }
                Name { text: root.row.label }
            }
        }
    }
    Component {
        id: input

        Item {
            Line {
                Name { text: root.row.label }
                InputField {
                    objectName: root.row.id
                    Layout.fillWidth: false
                    implicitWidth: root.row.kind === "String" ? Theme.sideWidth : Theme.moneyWidth
                    implicitHeight: root.height - Theme.smallGap
                    text: root.row.text
                    onTextEdited: root.row.typed(text)
                }
            }
        }
    }
}
