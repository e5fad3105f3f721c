#pragma once

#include <functional>
#include <vector>

#include "editor/files/TeamFiles.h"
#include "model/database/DbTeam.h"
#include "ui/ZubView.h"

/// Asks who made a team file and what it holds before the chosen clubs are sent. The sender's own details are
/// remembered for next time.
class SharedFilePopUp : public ZubView {
public:
    /// `onClose` learns whether the file went out.
    void Initialize(ClubsToSend chosen, std::function<void(bool sent)> onClose);
    void BackPressed() override;

private:
    void CheckRequiredFields();
    void IncludeLogos(bool on);
    void VButton();
    Routine Send(TeamFileHeader header);
    std::string Field(const char* name) const;

    ClubsToSend clubs;
    std::function<void(bool sent)> onClose;
};
