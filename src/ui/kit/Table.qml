// A RowList whose headings and rows both come from its columns, so that they always line up.
import QtQuick
import QtQuick.Layouts
import Zubafon

RowList {
    id: table

    default property list<TableColumn> columns
    readonly property var shownColumns: {
        const shown = []
        for (let i = 0; i < columns.length; ++i) {
            if (columns[i].visible) {
                shown.push(columns[i])
            }
        }
        return shown
    }
    // The left edge and width of each shown column.
    readonly property var places: {
        const fixed = shownColumns.reduce((sum, column) => sum + column.width + Theme.gap, -Theme.gap)
        const share = Math.max(0, width - 2 * Theme.margin - fixed) / shownColumns.filter(column => column.width === 0).length
        let x = Theme.margin
        return shownColumns.map(column => {
            const place = { x: x, width: column.width || share }
            x += place.width + Theme.gap
            return place
        })
    }
    readonly property var nowhere: ({ x: 0, width: 0 })

    // A heading runs on over the columns without one that follow it.
    function headingWidth(index) {
        let last = index
        while (shownColumns[index]?.alignment === Text.AlignLeft && shownColumns[last + 1]?.heading === "") {
            ++last
        }
        return places[last] ? places[last].x + places[last].width - places[index].x : 0
    }

    heading: shownColumns.some(column => column.heading !== "") ? headings : null
    delegate: RowBase {
        id: line

        Repeater {
            model: table.shownColumns

            Item {
                id: place

                required property int index
                required property TableColumn modelData

                x: (table.places[index] ?? table.nowhere).x
                width: (table.places[index] ?? table.nowhere).width
                height: line.height

                Loader {
                    readonly property var row: line.row
                    readonly property int index: line.index
                    readonly property TableColumn column: place.modelData

                    x: (place.width - width) * (column.alignment === Text.AlignRight ? 1 : column.alignment === Text.AlignHCenter ? 0.5 : 0)
                    y: (place.height - height) / 2
                    sourceComponent: column.cell ?? table.textCell
                    // A picture or chip keeps its size; a text, bar or button takes the column's width.
                    onLoaded: if (item.Layout.fillWidth) width = Qt.binding(() => place.width)
                }
            }
        }
    }

    readonly property Component textCell: ZubLabel {
        labelStyle: column.labelStyle
        text: row[column.field]
        color: column.colorField === "" ? look.textColor : row[column.colorField]
        horizontalAlignment: column.alignment
    }
    readonly property Component headings: Item {
        Repeater {
            model: table.shownColumns

            Item {
                id: heading

                required property int index
                required property TableColumn modelData
                readonly property bool isTitle: table.sectioned && index === 0

                x: (table.places[index] ?? table.nowhere).x
                width: table.headingWidth(index)
                height: Theme.headingHeight

                ZubLabel {
                    // A heading over figures may reach into the gap on its left.
                    anchors { fill: parent; leftMargin: horizontalAlignment === Text.AlignRight ? -Theme.smallGap : 0 }
                    visible: heading.modelData.headingIcon === ""
                    labelStyle: heading.isTitle ? "Section" : "Caption"
                    text: heading.isTitle ? title : heading.modelData.heading
                    horizontalAlignment: heading.isTitle ? Text.AlignLeft : heading.modelData.alignment
                }
                Icon {
                    anchors.fill: parent
                    name: heading.modelData.headingIcon
                    size: Theme.smallIconSize
                    color: Theme.quiet
                    horizontalAlignment: heading.modelData.alignment

                    HoverHandler {
                        enabled: heading.modelData.headingIcon !== ""
                        onHoveredChanged: Ui.pointAt(heading, hovered ? heading.modelData.heading : "")
                    }
                }
            }
        }
    }
}
