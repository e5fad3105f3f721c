/*
 * Runs the bug report form from its first values to the finished mail. `Initialize` sets the
 * handlers the template calls, and `ResetView` reads the saves and puts the choices back to their
 * defaults. On Send, the first fault stops everything with a toast; otherwise the sender is
 * stored, the files are gathered, with a save zipped on the way, and the mail goes to
 * `BugReportSender`. The field `save` is an index into `saveFilePaths`, and `lastZipPath` and
 * `lastZippedSave` together remember one finished archive, so the members of each pair must change
 * together.
 */
#include "shell/report/BugReportView.h"

#include "engine/DataManager.h"
#include "engine/GameFiles.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Text.h"
#include "services/ConfigManager.h"
#include "services/LanguageController.h"
#include "services/ListOfParameters.h"
#include "services/options/OptionDeclaration.h"
#include "services/util/Texts.h"
#include "shell/about/SystemInfoHelper.h"
#include "shell/report/BugReportSender.h"
#include "shell/report/BugReportZipper.h"
#include "ui/ScreenController.h"
#include "ui/device/Gallery.h"

namespace {

constexpr auto PREF_NAME = "BugReport.Name";
constexpr auto PREF_EMAIL = "BugReport.Email";

constexpr int MAX_NAME_LENGTH = 50;
constexpr int MAX_EMAIL_LENGTH = 100;
constexpr int MAX_SUMMARY_LENGTH = 50;
constexpr int MAX_DESCRIPTION_LENGTH = 800;
constexpr std::size_t MAX_IMAGES = 5;
constexpr int PREVIEW_PIXELS = 256;

constexpr float TOAST_HEIGHT = 240;
constexpr float TOAST_SECONDS = 4;

// The form keeps the chosen type as a position in this list, and `OnSendPressed` builds the list
// again to turn that position into text. Both calls must therefore give the same order.
std::vector<std::string> ReportTypes() {
    return {Translate("BUGREPORT_TYPE_SUGGESTION"), Translate("BUGREPORT_TYPE_CRASH"), Translate("GEN_ERROR"),
            Translate("BUGREPORT_TYPE_VISUAL"), Translate("BUGREPORT_TYPE_COMPLAINT")};
}

// Each name is the file name without folder and extension. With no saves the result still has one
// entry, the placeholder, so position 0 then has no counterpart in `saveFilePaths`;
// `SetAttachSave` keeps that position from being used.
std::vector<std::string> NamesOf(const std::vector<Path>& saves) {
    std::vector<std::string> names;
    for (const Path& save : saves) {
        names.push_back(save.stem().string());
    }
    return names.empty() ? std::vector{Translate("BUGREPORT_NO_SAVES")} : names;
}

void Toast(const std::string& key, const std::vector<std::string>& arguments = {}) {
    Screens().ShowToastMessage(key, TOAST_HEIGHT, TOAST_SECONDS, arguments);
}

}  // namespace

// Adds the row only in the pass that creates parameters, and only if there is a list to add it to;
// other passes leave without effect.
void BugReportView::ManageOption(const OptionPass& pass) {
    if (pass.mode != Util::ManageOption::CreateParameter || !pass.list) {
        return;
    }
    pass.list->StartSection("BUGREPORT_SECTION_TITLE");
    pass.list->RegisterButtonParameter("BUGREPORT_OPEN_BUTTON",
                                       {.icon = ConfigManager::instance->Resolve("#ICON_BUG"),
                                        .onButtonPressed = [] { Screens().ShowBugReportView(); }});
}

// Summary and description get their empty text here and not in `ResetView`, so a later reset
// leaves what was typed in them.
void BugReportView::Initialize() {
    Set({{"limits", Row{{"name", MAX_NAME_LENGTH},
                        {"email", MAX_EMAIL_LENGTH},
                        {"summary", MAX_SUMMARY_LENGTH},
                        {"description", MAX_DESCRIPTION_LENGTH}}},
         {"summary", ""},
         {"description", ""},
         {"SetAttachSave", [this](bool attaches) { SetAttachSave(attaches); }},
         {"OnAddImagePressed", [this] { OnAddImagePressed(); }},
         {"OnSendPressed", [this] { OnSendPressed(); }}});
    ResetView();
}

// `Cleanup` deletes the archive, so its path is forgotten along with it. The saves are listed
// afresh and the chosen position goes back to 0 in the same step, which keeps an old position from
// pointing into a new, perhaps shorter list.
void BugReportView::ResetView() {
    BugReportZipper::Cleanup();
    lastZipPath.clear();
    images.clear();
    saveFilePaths = Files::List(DataManager::SaveFolder(), SAVE_GAME_EXTENSION);
    Set({{"name", Preferences::instance->GetString(PREF_NAME)},
         {"email", Preferences::instance->GetString(PREF_EMAIL)},
         {"rememberMe", true},
         {"types", ReportTypes()},
         {"type", 0},
         {"saves", NamesOf(saveFilePaths)},
         {"save", 0},
         {"attachSave", false},
         {"attachImages", false}});
    ShowImages();
}

// `attachSave` can become true only while there is at least one save. `Attachments` relies on this
// when it looks up the chosen position with `at`, which would throw on an empty list.
void BugReportView::SetAttachSave(bool attaches) {
    if (attaches && saveFilePaths.empty()) {
        Toast("BUGREPORT_NO_SAVES");
        return;
    }
    Set("attachSave", attaches);
}

void BugReportView::OnAddImagePressed() {
    if (images.size() >= MAX_IMAGES) {
        Toast("BUGREPORT_IMAGES_MAX", {std::to_string(MAX_IMAGES)});
        return;
    }
    // The picture comes back through a callback and not as a result, so `AttachImage` tests the
    // limit once more before it adds anything.
    Gallery::PickImage(WhileOpen([this](const Path& file) { AttachImage(file); }));
}

void BugReportView::AttachImage(const Path& file) {
    // A missing file, a picture already in the list and one beyond the limit are dropped without a
    // message. Pictures count as the same when their paths are equal; the contents are not
    // compared.
    if (!Files::Exists(file) || std::ranges::count(images, file, &AttachedImage::file) > 0 ||
        images.size() >= MAX_IMAGES) {
        return;
    }
    // On this device the gallery's permission is the file's: one the game may not read is refused as the gallery
    // would refuse it. Any other picture that does not load is only logged.
    if (!Files::Read(file, 1)) {
        Toast("BUGREPORT_IMAGE_PERMISSION_DENIED");
        return;
    }
    Picture preview = Gallery::LoadImageAtPath(file, PREVIEW_PIXELS);
    if (!preview) {
        Log::Warning("[BugReportView] Failed to load image at {0}", file.string());
        return;
    }
    images.push_back({file, std::move(preview)});
    ShowImages();
}

// Builds all rows anew from `images`, so it has to run after each change to that list.
void BugReportView::ShowImages() {
    std::vector<Row> previews;
    for (const AttachedImage& image : images) {
        // The handler holds a copy of the path, not a position or a reference. With pictures A, B
        // and C, removing A moves B to position 0, yet B's button still removes B.
        const auto remove = [this, file = image.file] {
            std::erase_if(images, [&file](const AttachedImage& other) { return other.file == file; });
            ShowImages();
        };
        previews.push_back({{"sprite", image.preview}, {"name", image.file.filename().string()}, {"remove", remove}});
    }
    Set("images", previews);
}

// The sender is stored once the form has passed its checks but before anything is packed, so a
// failed zip does not lose the name and address.
void BugReportView::OnSendPressed() {
    if (const std::string fault = FirstFault(); !fault.empty()) {
        Toast(fault);
        return;
    }
    RememberSender();
    const std::optional<std::vector<Path>> attachments = Attachments();
    // Having nothing to attach and failing to attach are different: an empty list still sends the
    // mail, while no list at all means the player has seen the toast and nothing goes out.
    if (!attachments) {
        return;
    }
    // The headings are in the language of those who read the reports, whatever the player's is.
    const std::string type = ReportTypes().at(Get<std::size_t>("type"));
    const std::string body = fmt::format(
        "Nome: {0}\nEmail: {1}\nTipo: {2}\nSumário: {3}\n\nDescrição:\n{4}\n\n---\n{5}", Trimmed("name"),
        Trimmed("email"), type, Trimmed("summary"), Trimmed("description"), SystemInfoHelper::BuildPlainText());
    // The share sheet gets paths, not contents, so the archive is left in place here and removed
    // only by a reset, by the next packing or when the form is closed.
    BugReportSender::Send(fmt::format("Bug Report: {0} / {1}", type, Trimmed("summary")), body, *attachments);
}

// Checks from name to description and reports only the first fault, so the player sees one toast
// per press. The fields are trimmed first: a name of three blanks counts as missing.
std::string BugReportView::FirstFault() const {
    if (Trimmed("name").empty()) {
        return "BUGREPORT_NAME_REQUIRED";
    }
    if (!Util::IsValidEmail(Trimmed("email"))) {
        return "EMAIL_NOT_VALID";
    }
    if (Trimmed("summary").empty()) {
        return "BUGREPORT_SUMMARY_REQUIRED";
    }
    return Trimmed("description").empty() ? "BUGREPORT_DESCRIPTION_REQUIRED" : "";
}

std::optional<std::vector<Path>> BugReportView::Attachments() {
    std::vector<Path> files;
    if (Get<bool>("attachSave")) {
        const Path& save = saveFilePaths.at(Get<std::size_t>("save"));
        // The archive is reused when the same save is still chosen and the file is still there;
        // pressing Send twice packs once. Choosing another save, or losing the file from the cache
        // folder, packs again.
        if (save != lastZippedSave || !Files::Exists(lastZipPath)) {
            const BugReportZipper::Result zipped = BugReportZipper::ZipSave(save);
            // The result is kept before it is tested, so a failure leaves `lastZipPath` empty
            // instead of pointing at an archive that the new attempt has already deleted.
            lastZipPath = zipped.archive;
            lastZippedSave = save;
            if (lastZipPath.empty()) {
                Toast("BUGREPORT_ZIP_FAIL", {zipped.error});
                return std::nullopt;
            }
        }
        files.push_back(lastZipPath);
    }
    // The original files are sent; the previews serve only the form. Switching this off leaves the
    // list of pictures itself untouched.
    if (Get<bool>("attachImages")) {
        std::ranges::transform(images, std::back_inserter(files), &AttachedImage::file);
    }
    return files;
}

std::string BugReportView::Trimmed(std::string_view field) const {
    return Text::Trim(Get<std::string>(field));
}

// Stores name and address as typed, without trimming; the mail and the checks trim for themselves.
// With `rememberMe` off, the keys are deleted, so that details from an earlier report go too.
void BugReportView::RememberSender() const {
    Preferences& preferences = *Preferences::instance;
    if (Get<bool>("rememberMe")) {
        preferences.SetString(PREF_NAME, Get<std::string>("name"));
        preferences.SetString(PREF_EMAIL, Get<std::string>("email"));
    } else {
        preferences.DeleteKey(PREF_NAME);
        preferences.DeleteKey(PREF_EMAIL);
    }
    preferences.Save();
}

// The Back button ends here as well. The form's fields are read before `Close`, and since no check
// runs, a half-typed address is remembered too.
void BugReportView::ClosePressed() {
    RememberSender();
    BugReportZipper::Cleanup();
    Close();
}

void ScreenController::ShowBugReportView() {
    ZubView::Open<BugReportView>();
}
