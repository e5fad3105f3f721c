import QtQuick
import Zubafon

Page {
    title: tr(view.isSaveMode ? "SAVELOAD_TITLESAVE" : "SAVELOAD_TITLELOAD")
    subtitle: tr(view.isSaveMode ? "SAVELOAD_SUBTITLESAVE" : "SAVELOAD_SUBTITLELOAD")
    narrow: true

    RowList { objectName: "savedGames"; rows: view.savedGames; delegate: SavedGameRow {} }

    footer: BackButton {}
}
