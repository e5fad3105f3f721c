#pragma once

#include <functional>
#include <vector>

#include "platform/Files.h"

/// What a window for choosing a file shows of one folder: its folders first, then its files, each by name.
struct FolderListing {
    struct ContentItem {
        Path path;
        bool isFolder = false;
    };

    FolderListing() = default;
    /// Hidden folders are never listed.
    FolderListing(const Path& folder, const std::function<bool(const ContentItem&)>& isListed);

    std::vector<ContentItem> items;
    const char* emptyKey = "BROWSER_FOLDER_EMPTY";  ///< The text that says why, if nothing is listed.
};

/// Without links, "." and ".."; empty when that cannot be worked out.
Path CanonicalPath(const Path& path);
