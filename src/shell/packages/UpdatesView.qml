import QtQuick
import QtQuick.Layouts
import Zubafon

Page {
    title: tr("PACKAGES_LIST_TITLE")
    maximumWidth: Theme.rankingWidth

    GridLayout {
        Layout.fillHeight: false
        columns: Ui.landscape ? 2 : 1
        rowSpacing: Theme.smallGap
        columnSpacing: Theme.margin

        ButtonRow {
            ZubButton {
                objectName: "sortFieldButton"
                implicitWidth: Theme.buttonWidth
                implicitHeight: Theme.fieldHeight
                iconName: "sort"
                text: tr(view.sortFieldKey)
                onClicked: view.OnSortFieldClick()
            }
            ZubButton {
                objectName: "sortOrderButton"
                implicitWidth: Theme.buttonWidth
                implicitHeight: Theme.fieldHeight
                iconName: view.ascends ? "arrow_upward" : "arrow_downward"
                text: tr(view.sortOrderKey)
                onClicked: view.OnSortOrderClick()
            }
            IconButton {
                objectName: "sortOptionsButton"
                size: Theme.fieldHeight
                iconName: "tune"
                tooltip: tr("SORT_FIELD_TITLE")
                onClicked: view.OnSortFieldAllOptions()
            }
        }
        CheckBox {
            objectName: "alreadyDownloadedToggle"
            text: tr("PACKAGES_SHOW_DOWNLOADED")
            checked: view.showDownloaded
            onChosen: on => view.ShowRecordedDownloadedFiles(on)
        }
    }
    RowList {
        objectName: "packages"
        rows: view.packages
        rowHeight: Theme.packageRowHeight
        emptyIcon: "cloud_done"
        emptyText: view.hasPackages ? tr("PACKAGES_ALL_DOWNLOADED") : ""

        // A row is as tall as its description needs.
        delegate: ListRow {
            height: Math.max(Theme.packageRowHeight, texts.implicitHeight + 2 * Theme.margin)

            ColumnLayout {
                id: texts
                Layout.fillHeight: false
                spacing: Theme.smallGap / 2

                ZubLabel { labelStyle: "Strong"; wrap: true; text: row.title }
                Flow {
                    Layout.fillWidth: true
                    spacing: Theme.gap

                    ZubLabel {
                        labelStyle: "Caption"
                        width: Math.min(Math.ceil(implicitWidth), texts.width)
                        text: row.authorName === "" ? row.date : tr("PACKAGES_DATE_AND_AUTHOR", row.date, row.authorName)
                    }
                    PackageMark { visible: row.isOfficial; iconName: "verified"; color: Theme.focus; text: tr("PACKAGES_OFFICIAL") }
                    PackageMark { visible: row.isStar; iconName: "star"; color: Theme.human; text: tr("PACKAGES_FEATURED") }
                    PackageMark { visible: row.alreadyDownloaded; iconName: "check_circle"; color: Theme.accent; text: tr("PACKAGES_DOWNLOADED") }
                }
                ZubLabel { visible: text !== ""; labelStyle: "Quiet"; wrap: true; text: row.description }
            }
            IconButton {
                objectName: "downloadButton"
                size: Theme.fieldHeight
                iconName: "download"
                tooltip: tr("PACKAGES_DOWNLOAD")
                onClicked: row.DownloadButton()
            }
        }
    }
    footer: BackButton {}
}
