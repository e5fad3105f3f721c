#pragma once

#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/Instance.h"

/// Remembers which packages of clubs have been downloaded, so that their list can mark them or leave them out.
class UpdatesRecorder : public Instance<UpdatesRecorder> {
public:
    struct DbTeamsFile {
        std::string fileGuid;
        std::string dateAvailable;  ///< As the server wrote it.
        int fileVersion = 0;

        void Serialize(auto& archive) {
            archive("fileGuid", fileGuid);
            archive("dateAvailable", dateAvailable);
            archive("fileVersion", fileVersion);
        }
    };

    UpdatesRecorder();

    /// This version of the package, or a later one.
    bool CheckAlreadyDownloaded(const std::string& fileGuid, int fileVersion) const;
    /// When the record cannot be written that is logged, and the package is remembered for this run only.
    void AddRecordedFile(const DbTeamsFile& file);

    const Path recorderDatabaseFullPath;

private:
    void Load();
    void Save() const;

    std::vector<DbTeamsFile> filesDownloaded;  ///< In order of first download.
};
