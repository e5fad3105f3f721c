/*
 * Drops the attachments whose files are gone, then opens the share sheet with the text, the
 * support address from the settings and the files that are left.
 */
#include "shell/report/BugReportSender.h"

#include "platform/Settings.h"
#include "ui/device/ShareSheetView.h"

void BugReportSender::Send(const std::string& subject, const std::string& body, std::vector<Path> attachments) {
    // The list was taken by value, so pruning it leaves the caller's own list as it was.
    std::erase_if(attachments, std::not_fn(Files::Exists));
    ZubView::Open<ShareSheetView>(ShareRequest{.subject = subject,
                                               .text = body,
                                               .recipient = Settings::instance->Get("supportEmail"),
                                               .files = std::move(attachments)});
}
