/*
 * Shows one folder at a time and lets the player walk through folders, select a file and accept
 * it. ShowFolder rebuilds the list for each move; the template's `fileName` value holds the
 * selection, which the rows, Select and Accept read back. When opening a picture, each selection
 * starts a preview that is shrunk elsewhere while a routine waits for it, and `preview` tells
 * which result is still wanted. Each way of choosing ends in Choose, which closes the view before
 * it runs the action.
 */
#include "ui/device/FileDialogView.h"

#include "platform/Picture.h"
#include "platform/Text.h"
#include "services/LanguageController.h"
#include "ui/ScreenController.h"
#include "ui/device/Gallery.h"

namespace {

constexpr int PREVIEW_PIXELS = 320;

bool IsPictureFile(const Path& file) {
    const std::string extension = Text::ToLower(file.extension().string());
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

bool IsFolder(const Path& path) {
    std::error_code error;
    // With the error code, a path that cannot be examined counts as no folder instead of throwing.
    return is_directory(path, error);
}

}  // namespace

FileDialogView::~FileDialogView() {
    DropPreview();
}

void FileDialogView::Initialize(Purpose purpose, const Path& start, PathAction onChosen) {
    chosenAction = std::move(onChosen);
    saves = purpose == Purpose::Save;
    // Set before ShowFolder, whose rows read `fileName`. In GoTo an absolute path replaces the
    // folder, while a relative one continues from it.
    Set({{"saves", saves},
         {"fileName", saves ? start.filename().string() : ""},
         {"preview", ""},
         {"GoUp", [this] { ShowFolder(folder.parent_path()); }},
         {"GoTo", [this](const std::string& typed) { GoTo(folder / typed); }},
         {"Accept", [this] { Accept(); }}});
    ShowFolder(saves ? start.parent_path() : start);
    PlayOpenAnimation();
}

void FileDialogView::GoTo(const Path& typed) {
    const bool isFile = Files::Exists(typed) && !IsFolder(typed);
    // The folder comes first: when opening, ShowFolder clears the selection that Select then
    // makes.
    ShowFolder(isFile ? typed.parent_path() : typed);
    if (isFile) {
        Select(typed);
    }
}

void FileDialogView::ShowFolder(const Path& wanted) {
    folder = CanonicalPath(wanted);
    listing = FolderListing(folder, [this](const FolderListing::ContentItem& item) {
        const bool isHidden = item.path.filename().string().starts_with('.');
        // Saving lists every file that is not hidden, so the player sees which names are taken;
        // opening lists only folders and pictures.
        return !isHidden && (item.isFolder || saves || IsPictureFile(item.path));
    });
    Set({{"path", folder.string()}, {"canGoUp", folder.has_relative_path()}, {"emptyKey", listing.emptyKey}});
    // A name proposed for saving survives a change of folder. A selected picture belongs to the
    // folder left behind, so it is cleared.
    if (!saves) {
        DropPreview();
        Set({{"fileName", ""}, {"preview", ""}});
    }
    SetRows("items", listing.items, [this](const FolderListing::ContentItem& item) -> Row {
        const std::string name = item.path.filename().string();
        return {{"name", name},
                {"icon", item.isFolder              ? "folder"
                         : IsPictureFile(item.path) ? "image"
                                                    : "description"},
                {"selected", !saves && name == Get<std::string>("fileName")},
                {"press", [this, item] { item.isFolder ? ShowFolder(item.path) : Select(item.path); }}};
    });
    GoToPosition("items", 0);
}

// A second press takes the picture, so that a double click does what it does elsewhere.
void FileDialogView::Select(const Path& file) {
    // Comparing names is enough, because changing folder clears `fileName`.
    if (!saves && file.filename() == Get<std::string>("fileName")) {
        Choose(file);
        return;
    }
    Set("fileName", file.filename().string());
    if (!saves) {
        ShowPreview(file);
        // The rows work out `selected` as they are built, so they are built again after the name
        // has changed.
        RefreshRows("items");
    }
}

void FileDialogView::Accept() {
    const Path file = folder / Get<std::string>("fileName");
    // A folder's name opens it instead of being chosen. With no name typed, the path is the folder
    // itself, which is just listed again.
    if (IsFolder(file)) {
        ShowFolder(file);
    } else if (saves && Files::Exists(file)) {
        // The question may be answered after this view has closed; WhileOpen then makes the answer
        // do nothing.
        Screens().ShowDialogPopUp("SHARE_SAVE_COPY", Translate("FILE_DIALOG_REPLACE", file.filename().string()),
                                  WhileOpen([this, file] { Choose(file); }), {});
    } else {
        Choose(file);
    }
}

void FileDialogView::ShowPreview(const Path& file) {
    DropPreview();
    Set("preview", "");
    preview = Gallery::ShrinkBesideTheFrames(file, PREVIEW_PIXELS);
    routines.Start(TakePreview(preview));
}

Routine FileDialogView::TakePreview(std::shared_ptr<Gallery::Shrinking> shrinking) {
    // The condition holds its own share of the work and does not touch the view. It also ends on
    // `stop`, so a dropped preview leaves no routine waiting.
    co_await Until([shrinking] { return shrinking->done.load() || shrinking->stop.load(); });
    // A newer selection has put its own work into `preview`, and the older picture is then
    // discarded.
    if (shrinking == preview && !shrinking->stop) {
        preview.reset();
        Set("preview", std::move(shrinking->picture));
    }
}

void FileDialogView::DropPreview() {
    if (const std::shared_ptr<Gallery::Shrinking> shrinking = std::exchange(preview, nullptr)) {
        // Only raises the flag and does not wait; the thread's own share keeps the object alive
        // until it is done.
        shrinking->stop = true;
    }
}

void FileDialogView::Close() {
    DropPreview();
    ZubView::Close();
}

void FileDialogView::Choose(const Path& file) {
    // Closing first lets the action open another view without this one on top. The object lasts to
    // the end of the frame, so `chosenAction` can still be run.
    Close();
    chosenAction(file);
}
