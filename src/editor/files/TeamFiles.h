#pragma once

// How clubs leave and enter the game as team files.

#include <functional>
#include <memory>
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

/// The clubs that a team file is written from: a list of their own, or some of the clubs of a database, which then
/// stays as it is until the file is written: nothing changes the clubs while the form that sends them is open.
class ClubsToSend {
public:
    ClubsToSend() = default;
    ClubsToSend(std::vector<DbTeam> clubs);  // NOLINT(google-explicit-constructor): a list of clubs is one to send.
    ClubsToSend(const std::vector<DbTeam>& database, std::vector<int> indexes);

    std::size_t Size() const { return indexes.size(); }
    const DbTeam& operator[](std::size_t i) const { return clubs->at(indexes.at(i)); }

private:
    std::shared_ptr<const std::vector<DbTeam>> own;
    const std::vector<DbTeam>* clubs = nullptr;
    std::vector<int> indexes;
};

/// Lets the player pick a team file, and imports it. `onClose` runs only when he leaves without one.
void OpenTeamFileBrowser(Action onClose = {});

/// Asks for the file's header and then sends the clubs. `onClose` learns whether they went out.
void OpenShareTeams(ClubsToSend clubs, std::function<void(bool sent)> onClose = {});

/// Writes the clubs into a team file in the data folder and hands that to the share sheet. Logos go at most at crest
/// size, and the writing is done beside the frames from the clubs as they are, behind a loading view when
/// `isCovered`. False, after a message, when it could not be written.
RoutineOf<bool> SendingSharedTeams(ClubsToSend clubs, TeamFileHeader header, bool isCovered = true);

/// Deletes the temporary files that a game stopped while it wrote a team file left in the data folder. Only at the
/// start, once the folder is this game's alone.
void ClearStoppedTeamFiles();

/// Sends the clubs without asking, in the game's own name and with their logos; for the package builder, which covers
/// the screen itself.
RoutineOf<bool> SendPackage(ClubsToSend clubs, std::string fileName, std::string fileTitle,
                            std::string fileDescription);
