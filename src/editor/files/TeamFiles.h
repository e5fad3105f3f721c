#pragma once

// How clubs leave and enter the game as team files.

#include <functional>
#include <string>
#include <vector>

#include "model/database/DbTeam.h"
#include "platform/Routine.h"
#include "services/Dialogs.h"

/// What the sender of a team file says about it.
struct TeamFileHeader {
    std::string fileAuthor;
    std::string fileEmail;
    std::string fileWebsite;
    std::string fileName;  ///< Without folder and extension.
    std::string fileTitle;
    std::string fileDescription;
};

/// Lets the player pick a team file, and imports it. `onClose` runs only when he leaves without one.
void OpenTeamFileBrowser(Action onClose = {});

/// Asks for the file's header and then sends the clubs. `onClose` learns whether they went out.
void OpenShareTeams(std::vector<DbTeam> clubs, std::function<void(bool sent)> onClose = {});

/// Writes the clubs into a team file in the data folder and hands that to the share sheet. Logos go at most at crest
/// size, and the writing is done beside the frames, behind a loading view when `isCovered`. False, after a message,
/// when it could not be written.
RoutineOf<bool> SendingSharedTeams(std::vector<DbTeam> clubs, TeamFileHeader header, bool isCovered = true);

/// Sends the clubs without asking, in the game's own name and with their logos; for the package builder, which covers
/// the screen itself.
RoutineOf<bool> SendPackage(std::vector<DbTeam> clubs, std::string fileName, std::string fileTitle,
                            std::string fileDescription);
