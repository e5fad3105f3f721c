#pragma once

#include <string>

#include "services/Dialogs.h"

namespace ShareScreenshot {

/// Takes a picture of the window at the end of the frame and hands it to the share sheet. The callback then runs
/// once, whether that worked or not.
void Share(std::string subject, std::string description, Action afterShareCallback);

}  // namespace ShareScreenshot
