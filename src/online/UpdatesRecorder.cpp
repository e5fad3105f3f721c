/*
 * Keeps the list of downloaded packages in memory and mirrors it in a file. The constructor loads
 * the file once; after that, lookups use the list alone, and each addition rewrites the whole
 * file. Failures to read or write are logged and don't reach the caller.
 */
#include "online/UpdatesRecorder.h"

#include <algorithm>

#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/nrbf/Nrbf.h"

UpdatesRecorder::UpdatesRecorder()
    : recorderDatabaseFullPath(Application::instance->folders.data / "Database" / "UpdatesRecorder.data") {
    Load();
}

bool UpdatesRecorder::CheckAlreadyDownloaded(const std::string& fileGuid, int fileVersion) const {
    const auto entry = std::ranges::find(filesDownloaded, fileGuid, &DbTeamsFile::fileGuid);
    return entry != filesDownloaded.end() && entry->fileVersion >= fileVersion;
}

void UpdatesRecorder::AddRecordedFile(const DbTeamsFile& file) {
    // Replacing an existing entry keeps one entry per GUID, which CheckAlreadyDownloaded relies on
    // because it looks at the first match only.
    const auto entry = std::ranges::find(filesDownloaded, file.fileGuid, &DbTeamsFile::fileGuid);
    if (entry == filesDownloaded.end()) {
        filesDownloaded.push_back(file);
    } else {
        *entry = file;
    }
    Save();
}

void UpdatesRecorder::Load() {
    const std::optional<std::string> content = Files::Read(recorderDatabaseFullPath);
    if (!content) {
        // A file that doesn't exist is normal before the first download, so only an existing one
        // that can't be read is logged.
        if (Files::Exists(recorderDatabaseFullPath)) {
            Log::Error("UpdatesRecorder.Load failed (file may be corrupted): {0} could not be read",
                       recorderDatabaseFullPath.string());
        }
        return;
    }
    try {
        std::string_view bytes = *content;
        // If reading throws, the assignment never happens and the list stays empty.
        filesDownloaded = Nrbf::Read<std::vector<DbTeamsFile>>(bytes);
    } catch (const Nrbf::Error& error) {
        Log::Error("UpdatesRecorder.Load failed (file may be corrupted): {0}", error.what());
    }
}

void UpdatesRecorder::Save() const {
    std::string bytes;
    Nrbf::Write(bytes, filesDownloaded);
    try {
        Files::WriteSafely(recorderDatabaseFullPath, bytes);
    } catch (const Files::WriteError& error) {
        Log::Error("UpdatesRecorder.Save failed: {0}", error.what());
    }
}
