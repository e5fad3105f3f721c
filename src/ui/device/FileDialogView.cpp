#include "ui/device/FileDialogView.h"

#include <QUrl>

#include "platform/desktop/QtText.h"

namespace {

std::string UrlOf(const Path& path) {
    return QUrl::fromLocalFile(ToQt(path.string())).toString(QUrl::FullyEncoded).toStdString();
}

}  // namespace

void FileDialogView::Initialize(Purpose purpose, const Path& start, PathAction onChosen) {
    chosenAction = std::move(onChosen);
    const bool saves = purpose == Purpose::Save;
    Set({{"saves", saves},
         {"folder", UrlOf(saves ? start.parent_path() : start)},
         {"file", saves ? UrlOf(start) : ""},
         {"Choose", [this](const std::string& url) { Choose(QUrl(ToQt(url)).toLocalFile().toStdString()); }}});
}

void FileDialogView::Choose(const Path& file) {
    Close();
    chosenAction(file);
}
