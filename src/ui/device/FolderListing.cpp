/*
 * Reads one folder into a sorted list, with an error code that ends the loop and picks the text
 * for an empty list.
 */
#include "ui/device/FolderListing.h"

#include <algorithm>

#include "platform/Text.h"

namespace fs = std::filesystem;

FolderListing::FolderListing(const Path& folder, const std::function<bool(const ContentItem&)>& isListed) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        // An entry whose type cannot be read counts as a file and does not end the loop.
        std::error_code unreadable;
        const ContentItem item{entry->path(), entry->is_directory(unreadable)};
        const bool isHiddenFolder = item.isFolder && item.path.filename().string().starts_with('.');
        if (!isHiddenFolder && isListed(item)) {
            items.push_back(item);
        }
    }
    std::ranges::sort(items, [](const ContentItem& a, const ContentItem& b) {
        return a.isFolder != b.isFolder ? a.isFolder : Text::Precedes(a.path.string(), b.path.string());
    });
    if (error) {
        emptyKey = Files::Exists(folder) ? "BROWSER_ACCESS_DENIED" : "BROWSER_FOLDER_MISSING";
    }
}

Path CanonicalPath(const Path& path) {
    std::error_code error;
    const Path resolved = fs::weakly_canonical(path, error);
    // "/a/b/" has no file name, so its parent path "/a/b" is returned and both spellings give one
    // result.
    return resolved.has_filename() ? resolved : resolved.parent_path();
}
