#pragma once

#include <string>
#include <vector>

#include "platform/Files.h"
#include "ui/ZubView.h"

struct ShareRequest {
    std::string subject;
    std::string text;
    std::string recipient;  ///< An e-mail address; may be empty.
    std::vector<Path> files;
};

/// What a phone's share sheet is on a desktop: it shows what is being shared and offers to save a copy, to open the
/// folder it is in or to start an e-mail with it.
class ShareSheetView : public ZubView {
public:
    void Initialize(ShareRequest shared);

    ShareRequest request;

private:
    void SaveCopy(const Path& file);
    void OpenFolder() const;
    void StartEmail() const;
};
