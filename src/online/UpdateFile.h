#pragma once

#include <string>
#include <vector>

#include "online/WebCommands.h"
#include "platform/DateTime.h"

/// A package of clubs that the game server offers for download.
struct UpdateFile {
    enum class SortFieldDownloads { ServerOrder, Title, Author, Date, Official, Star };
    enum class SortOrder { Ascending, Descending };

    /// A list without packages counts as a failure.
    static void GetDownloadsFromServer(RoutineOwner& script, Util::RecordsAction<UpdateFile> success, Action failure);
    /// In ascending order official and featured packages come first.
    static void Sort(std::vector<UpdateFile>& files, SortFieldDownloads field, SortOrder order);

    int serverNumber = 0;  ///< Its place in the server's list.
    std::string title;
    std::string desc;
    std::string author;
    std::string fileGuid;
    std::string dateAvailable;  ///< As the server writes it.
    DateTime date;              ///< The same; the start of year 1 when that cannot be read.
    int officialPackage = 0;    ///< 1 for yes; likewise the next.
    int starPackage = 0;
    int fileVersion = 0;  ///< Grows with each upload under the same GUID.

    void Serialize(auto& field) {
        field("title", title);
        field("desc", desc);
        field("author", author);
        field("fileGuid", fileGuid);
        field("dateAvailable", dateAvailable);
        field("officialPackage", officialPackage);
        field("starPackage", starPackage);
        field("fileVersion", fileVersion);
    }
};
