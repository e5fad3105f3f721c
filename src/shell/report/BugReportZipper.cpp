/*
 * Copies a save into a staging folder, zips that folder and returns the path of the archive or the
 * text of the error. A run that finds its save first wipes all of `TempDir`, so the path from an
 * earlier run is no longer good.
 */
#include "shell/report/BugReportZipper.h"

#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Zip.h"

namespace {

constexpr auto TEMP_SUBDIR = "BugReport";
constexpr auto COMPANION_EXTENSION = ".ext";

void CopyInto(const Path& folder, const Path& file) {
    copy_file(file, folder / file.filename(), std::filesystem::copy_options::overwrite_existing);
}

}  // namespace

namespace BugReportZipper {

Result ZipSave(const Path& saveFile) {
    // Tested before `Cleanup`, so a missing save leaves the previous archive alone.
    if (!Files::Exists(saveFile)) {
        return {.error = "Save file not found: " + saveFile.string()};
    }
    Cleanup();
    try {
        const Path staging = TempDir() / "staging";
        create_directories(staging);
        CopyInto(staging, saveFile);
        // The companion has the save's name with the other extension, as in Rovers and Rovers.ext,
        // and lies in the same folder. It is optional.
        if (const Path companion = Path(saveFile).replace_extension(COMPANION_EXTENSION); Files::Exists(companion)) {
            CopyInto(staging, companion);
        }
        // The archive is made beside the staging folder, not in it, so it cannot end up packing
        // itself.
        const Path archive = TempDir() / ("Zubafon_Save_" + saveFile.stem().string() + ".zip");
        Zip::CreateFromFolder(staging, archive);
        remove_all(staging);
        return {.archive = archive};
    } catch (const std::runtime_error& failure) {
        Log::Warning("[BugReportZipper] Failed to zip save: {0}", failure.what());
        return {.error = failure.what()};
    }
}

void Cleanup() {
    std::error_code error;
    // This form reports through `error` and does not throw for file errors. A folder that does not
    // exist is no error, so cleaning twice does no harm.
    remove_all(TempDir(), error);
    if (error) {
        Log::Warning("[BugReportZipper] Cleanup failed: {0}", error.message());
    }
}

Path TempDir() {
    return Application::instance->folders.cache / TEMP_SUBDIR;
}

}  // namespace BugReportZipper
