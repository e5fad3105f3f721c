// A grid of tiles that fills its width: `columns` to a row, each tile `cellSize.height` high (or, with `fitY`, the
// rows share the height). `FlexibleGridLayout.xSize: 2` lets a tile span two cells; `buttons: true` puts them in two
// columns when the window is wide, one when it is tall.
import QtQuick
import QtQuick.Layouts
import Zubafon

FlexibleGridLayout {
    Layout.fillWidth: true
    fitType: FlexibleGridLayout.FixedColumns
    fitX: true
    cellSize.height: Theme.buttonHeight
    spacing: Qt.size(Theme.gap, Theme.gap)
}
