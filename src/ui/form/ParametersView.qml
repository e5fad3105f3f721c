import QtQuick
import QtQuick.Layouts
import Zubafon

Page {
    title: view.title
    subtitle: view.subtitle
    sprite: view.sprite
    narrow: true
    defaultButton: backButton

    RowList {
        objectName: "rows"
        rows: view.rows
        rowHeight: Theme["formRow" + view.viewMode] * (Ui.landscape ? Theme.formRowLandscapeShare : 1)
        delegate: ParameterRow {}
    }

    footer: [
        IconButton { objectName: "previousButton"; visible: view.pages; iconName: "chevron_left"; tooltip: tr("GEN_PREVIOUS"); onClicked: view.OnPreviousPressed() },
        BackButton { id: backButton; primary: view.saves; iconName: view.saves ? "check" : "arrow_back"; text: tr(view.saves ? "GEN_OK" : "GEN_BACK") },
        IconButton { objectName: "nextButton"; visible: view.pages; iconName: "chevron_right"; tooltip: tr("GEN_NEXT"); onClicked: view.OnNextPressed() }
    ]
}
