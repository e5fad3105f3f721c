// A full screen: a header that says where you are, its children in a column, and a footer with the actions.
import QtQuick
import QtQuick.Layouts
import Zubafon

ViewRoot {
    id: root

    default property alias content: column.data
    property alias title: titleLabel.text
    // A small line above the title, for what the title belongs to.
    property alias overline: overlineLabel.text
    property alias subtitle: subtitleLabel.text
    // A crest or flag before the title.
    property string sprite
    property alias headerItems: headerEnd.data
    property alias footer: footerGrid.data
    // Cards that stand in a row above the content in portrait, and in landscape in a column beside it, over the footer.
    property alias side: sideGrid.data
    // The width of that column in landscape.
    property real sideWidth: Theme.sideWidth
    // In landscape the page keeps to this width in the middle; `narrow` is the width of a form.
    property bool narrow: false
    property real maximumWidth: narrow ? Theme.formWidth : Theme.pageWidth
    readonly property bool hasSideColumn: Ui.landscape && sideGrid.children.length > 0
    // In landscape the footer stands at the foot of the side column; when false it stays centred under the page.
    property bool footerBeside: true
    readonly property bool footerInSide: hasSideColumn && footerBeside

    opaque: true

    data: [
        Rectangle { anchors.fill: parent; color: Theme.page },
        CountdownBar { width: root.width },
        Item {
            id: frame

            readonly property real mainWidth: root.hasSideColumn ? width - root.sideWidth - Theme.gap : width

            x: (root.width - width) / 2
            y: Theme.gap
            width: Math.min(root.width - 2 * Theme.margin, root.maximumWidth)
            height: root.height - y - Theme.margin - view.bannerInset

            RowLayout {
                id: header
                x: Theme.smallGap / 2
                width: frame.mainWidth - x
                height: Math.max(Theme.headerHeight, implicitHeight)
                spacing: Theme.gap

                Crest { visible: root.sprite !== ""; sprite: root.sprite; size: Theme.headerHeight - Theme.margin }
                ColumnLayout {
                    Layout.fillHeight: false
                    spacing: 2

                    ZubLabel { id: overlineLabel; objectName: "overline"; labelStyle: "Caption"; visible: text !== "" }
                    ZubLabel { id: titleLabel; objectName: "title"; labelStyle: "Title" }
                    ZubLabel { id: subtitleLabel; objectName: "subtitle"; labelStyle: "Caption"; visible: text !== "" }
                }
                RowLayout { id: headerEnd; Layout.fillWidth: false; spacing: Theme.smallGap }
            }
            GridLayout {
                id: sideGrid
                x: frame.width - width
                y: root.hasSideColumn ? Theme.smallGap : header.height + Theme.smallGap
                width: root.hasSideColumn ? root.sideWidth : frame.width
                height: root.hasSideColumn ? footerGrid.y - (root.footerInSide ? Theme.gap : Theme.margin) - y : implicitHeight
                flow: root.hasSideColumn ? GridLayout.TopToBottom : GridLayout.LeftToRight
                rowSpacing: Theme.gap
                columnSpacing: Theme.gap
            }
            ColumnLayout {
                id: column
                y: header.height + Theme.smallGap + (root.hasSideColumn || sideGrid.height === 0 ? 0 : sideGrid.height + Theme.gap)
                width: frame.mainWidth
                height: (root.footerInSide || footerGrid.height === 0 ? frame.height : footerGrid.y - Theme.margin) - y
                spacing: Theme.gap
            }
            GridLayout {
                id: footerGrid
                x: root.footerInSide ? frame.width - width : (frame.width - width) / 2
                y: frame.height - height
                width: root.footerInSide ? root.sideWidth
                     : Ui.landscape ? Math.min(frame.width, Math.max(Theme.formWidth, implicitWidth)) : frame.width
                height: implicitHeight
                columns: root.footerInSide ? 2 : -1
                rowSpacing: Theme.gap
                columnSpacing: Theme.gap
            }
        }
    ]
}
