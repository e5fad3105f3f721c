#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/Picture.h"
#include "ui/ZubView.h"

struct OptionPass;

/// The form with which a player writes to the game's support. A saved career and a few pictures can go with the mail.
class BugReportView : public ZubView {
public:
    /// Gives the options form the row that opens this one.
    static void ManageOption(const OptionPass& pass);

    void Initialize();
    void ResetView() override;
    void BackPressed() override { ClosePressed(); }

private:
    struct AttachedImage {
        Path file;
        Picture preview;
    };

    void SetAttachSave(bool attaches);
    void OnAddImagePressed();
    void AttachImage(const Path& file);
    void ShowImages();

    void OnSendPressed();
    /// The text key of what is wrong with the form; empty when it can be sent.
    std::string FirstFault() const;
    /// Nothing, after telling the player, when the career cannot be packed.
    std::optional<std::vector<Path>> Attachments();
    std::string Trimmed(std::string_view field) const;
    void RememberSender() const;
    void ClosePressed();

    std::vector<Path> saveFilePaths;
    std::vector<AttachedImage> images;
    Path lastZipPath;  ///< Attached again for as long as `lastZippedSave` stays the chosen one.
    Path lastZippedSave;
};
