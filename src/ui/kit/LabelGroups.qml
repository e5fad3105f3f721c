// The groups of labels in one view that share a font size: the smallest that any label of the group needs.
import QtQuick

QtObject {
    readonly property var textLabelIDsByLabelID: new Map()

    function connectUpdatedZublabel(label) {
        if (label.labelID === "") {
            return
        }
        label.group = textLabelIDsByLabelID.get(label.labelID) ?? new Set()
        textLabelIDsByLabelID.set(label.labelID, label.group.add(label))
        updateFontSizesForLabelStyle(label.labelID, getSmallestFontSizeForLabelStyle(label.labelID))
    }

    function getSmallestFontSizeForLabelStyle(labelID) {
        const sizes = Array.from(textLabelIDsByLabelID.get(labelID) ?? [], label => label.fittedSize)
        return Math.min(...sizes.filter(size => size > 0))
    }

    function updateFontSizesForLabelStyle(labelID, size) {
        textLabelIDsByLabelID.get(labelID).forEach(label => label.groupSize = size)
    }
}
