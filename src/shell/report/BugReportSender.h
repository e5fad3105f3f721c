#pragma once

#include <string>
#include <vector>

#include "platform/Files.h"

/// Hands a mail to the game's support over to the share sheet, from which the player's own mail program sends it.
namespace BugReportSender {

/// Attachments that no longer exist are left out.
void Send(const std::string& subject, const std::string& body, std::vector<Path> attachments);

}  // namespace BugReportSender
