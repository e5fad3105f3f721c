/*
 * Fetches the server's list of packages and sorts it for display. The download callback gives each
 * file its place in the reply and a parsed date, neither of which the reply's own fields fill.
 * Sort relies on both, so it expects lists that came through GetDownloadsFromServer.
 */
#include "online/UpdateFile.h"

#include <algorithm>

#include "online/ZubafonUrlManager.h"
#include "platform/Log.h"
#include "platform/Text.h"

namespace {

constexpr int MOST_PACKAGES_LISTED = 50;
constexpr int TEAM_PACKAGES = 1;

struct GetDownloadsForm {
    int limitRecords = MOST_PACKAGES_LISTED;
    int fileType = TEAM_PACKAGES;

    void Serialize(auto& field) {
        field("limitRecords", limitRecords);
        field("fileType", fileType);
    }
};

DateTime ConvertDate(const std::string& text) {
    const std::optional<DateTime> date = DateTime::Parse(text, "yyyy-M-d'T'H:m:s");
    if (!date) {
        Log::Warning("ConvertDate failed for '{0}': not a date and time", text);
    }
    // An unreadable date doesn't drop the package; it just sorts before every later date.
    return date.value_or(DateTime());
}

// A strict "comes before", as the sorting algorithms require: equal values give false both ways.
bool Precedes(const UpdateFile& a, const UpdateFile& b, UpdateFile::SortFieldDownloads field) {
    switch (field) {
        using enum UpdateFile::SortFieldDownloads;
        case ServerOrder:
            break;
        case Title:
            return Text::Precedes(a.title, b.title);
        case Author:
            return Text::Precedes(a.author, b.author);
        case Date:
            return a.date < b.date;
        case Official:
            // The operands are swapped so that 1 comes before 0.
            return b.officialPackage < a.officialPackage;
        case Star:
            return b.starPackage < a.starPackage;
    }
    return a.serverNumber < b.serverNumber;
}

}  // namespace

void UpdateFile::GetDownloadsFromServer(RoutineOwner& script, Util::RecordsAction<UpdateFile> success, Action failure) {
    const auto received = [success, failure](std::vector<UpdateFile> files) {
        for (int number = 0; UpdateFile & file : files) {
            file.serverNumber = number++;
            file.date = ConvertDate(file.dateAvailable);
        }
        // A reply that was read correctly but holds no packages still ends in `failure`.
        files.empty() ? failure() : success(std::move(files));
    };
    Util::Call<UpdateFile>(script, ZubafonUrlManager::GetJsonCommandUrl("getdownloads"), GetDownloadsForm(), received,
                           failure);
}

void UpdateFile::Sort(std::vector<UpdateFile>& files, SortFieldDownloads field, SortOrder order) {
    // Restoring the server's order first lets the stable sort keep it among equals, whatever order
    // the list had before. Descending swaps the arguments instead of reversing the result, so ties
    // stay in server order there too.
    std::ranges::sort(files, {}, &UpdateFile::serverNumber);
    std::ranges::stable_sort(files, [=](const UpdateFile& a, const UpdateFile& b) {
        return order == SortOrder::Ascending ? Precedes(a, b, field) : Precedes(b, a, field);
    });
}
