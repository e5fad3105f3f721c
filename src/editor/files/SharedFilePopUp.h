#pragma once

#include <vector>

#include "model/database/DbTeam.h"
#include "ui/ZubView.h"

/// Asks who made a team file and what it holds before the chosen clubs are sent. The sender's own details are
/// remembered for next time.
class SharedFilePopUp : public ZubView {
public:
    void Initialize(std::vector<DbTeam> chosen);

private:
    void CheckRequiredFields();
    void IncludeLogos(bool on);
    void VButton();
    std::string Field(const char* name) const;

    std::vector<DbTeam> clubs;
};
