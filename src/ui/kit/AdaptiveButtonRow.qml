// Buttons whose number and widths vary: one centred line when they all fit, else the fewest well-balanced lines,
// each justified to the full width, and the buttons shrunk when a line is still too narrow. The first `startCount`
// buttons and, with `hasEndObject`, the last one stay on the first line. Its height is the lines'.
import QtQuick
import QtQuick.Layouts
import Zubafon

AdaptiveLayoutManager {
    Layout.fillWidth: true
    objectHeight: Theme.buttonHeight
    horizontalSpacing: Theme.gap
    verticalSpacing: Theme.gap
    padding: Theme.buttonRowPadding
    minObjectWidth: Theme.buttonHeight
}
