/*
 * Shows what is to be shared and passes it on in one of three ways: a copy saved through a file
 * dialog, the folder opened on the desktop, or an e-mail. The request is kept in the view, where
 * the button handlers read it later. A way that fails ends in a message to the player.
 */
#include "ui/device/ShareSheetView.h"

#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "platform/Log.h"
#include "platform/Picture.h"
#include "platform/desktop/QtText.h"
#include "ui/ScreenController.h"
#include "ui/device/FileDialogView.h"
#include "ui/device/Gallery.h"

namespace {

constexpr int PREVIEW_PIXELS = 480;

void CopyTo(const Path& source, const Path& target) {
    try {
        const std::optional<std::string> bytes = Files::Read(source);
        if (!bytes) {
            // Thrown so that an unreadable source ends in the same log line and message as a
            // failed write.
            throw std::runtime_error("Cannot read " + source.string());
        }
        Files::WriteSafely(target, *bytes);
        Screens().ShowToastMessage("SHARE_COPY_SAVED", {target.string()});
    } catch (const std::runtime_error& failure) {
        Log::Warning("File operation failed: {0}", failure.what());
        Screens().ShowInfoPopUp("GEN_ERROR", "SHARE_COPY_FAILED");
    }
}

/// A mailto address cannot carry files; the desktop's own tool can.
bool StartEmailWithFiles(const ShareRequest& request) {
    QStringList arguments{"--utf8", "--subject", ToQt(request.subject), "--body", ToQt(request.text)};
    for (const Path& file : request.files) {
        // An absolute path keeps its meaning whatever folder the other program works in.
        arguments << "--attach" << ToQt(absolute(file).string());
    }
    if (!request.recipient.empty()) {
        arguments << "mailto:" + ToQt(request.recipient);
    }
    // True says only that the tool was started, not that a mail was written or sent.
    return QProcess::startDetached("xdg-email", arguments);
}

QUrl MailtoUrl(const ShareRequest& request) {
    // Each part is encoded by itself, so a subject "a&b" becomes "a%26b" and cannot start another
    // field. The "@" of the address stays as it is.
    return QUrl::fromEncoded("mailto:" + QUrl::toPercentEncoding(ToQt(request.recipient), "@") +
                             "?subject=" + QUrl::toPercentEncoding(ToQt(request.subject)) +
                             "&body=" + QUrl::toPercentEncoding(ToQt(request.text)));
}

}  // namespace

void ShareSheetView::Initialize(ShareRequest shared) {
    request = std::move(shared);
    std::vector<Row> files;
    for (const Path& file : request.files) {
        // Each row holds its own copy of the path, which it needs long after the loop has ended.
        files.push_back({{"name", file.filename().string()}, {"save", [this, file] { SaveCopy(file); }}});
    }
    Set({{"subject", request.subject},
         {"text", request.text},
         {"recipient", request.recipient},
         {"files", files},
         {"preview",
          request.files.size() == 1 ? Gallery::LoadImageAtPath(request.files[0], PREVIEW_PIXELS) : Picture()},
         {"OpenFolder", [this] { OpenFolder(); }},
         {"StartEmail", [this] { StartEmail(); }}});
    PlayOpenAnimation();
}

void ShareSheetView::SaveCopy(const Path& file) {
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    const Path folder = QDir(downloads).exists() ? Path(downloads.toStdString()) : Files::HomeFolder();
    // The file's own name is the suggestion, in the downloads folder or, if there is none, in the
    // home folder.
    Open<FileDialogView>(FileDialogView::Purpose::Save, folder / file.filename(),
                         [file](const Path& target) { CopyTo(file, target); });
}

void ShareSheetView::OpenFolder() const {
    // If the files lie in several folders, only that of the first is opened.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(ToQt(request.files.front().parent_path().string())))) {
        Screens().ShowToastMessage("SHARE_NO_PROGRAM");
    }
}

void ShareSheetView::StartEmail() const {
    // With files the attaching tool is tried first. If it does not start, or there are no files, a
    // mailto address is opened, without attachments; the message appears only if that fails too.
    if ((request.files.empty() || !StartEmailWithFiles(request)) && !QDesktopServices::openUrl(MailtoUrl(request))) {
        Screens().ShowToastMessage("SHARE_NO_PROGRAM");
    }
}
