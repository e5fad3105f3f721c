// The editor's sharing mode: the rows of the open level take ticks, and what is ticked goes out as a team file.
#include "editor/files/TeamFiles.h"
#include "editor/teams/EditTeamsView.h"
#include "editor/teams/RegionTexts.h"
#include "model/database/LoadAndSavingTeams.h"
#include "services/LanguageController.h"
#include "ui/ScreenController.h"

void EditTeamsView::Share() {
    isSharing = true;
    ticked.clear();
    ResetView();
    ShowNewFace();  // The sharing's buttons lie where those of the editor were.
}

void EditTeamsView::Tick(int index, bool on) {
    if (!isSharing) {
        return;
    }
    if (on) {
        ticked.insert(index);
    } else {
        ticked.erase(index);
    }
    RefreshRows(level == Level::Teams ? "teams" : "areas");
    Set("place", PlaceName());
}

std::vector<int> EditTeamsView::ChosenTeams() const {
    std::vector<int> chosen;
    if (level == Level::Teams) {
        for (const DbTeams::SortedTeam& entry : sortedTeams) {
            if (ticked.contains(entry.index)) {
                chosen.push_back(entry.index);
            }
        }
        return chosen;
    }
    const std::vector<DbTeam>& teams = TeamsBase().AllTeams;
    for (int i = 0; i < std::ssize(teams); ++i) {
        const bool isChosen = level == Level::Countries
                                  ? ticked.contains(teams[i].CountryIndex())
                                  : teams[i].CountryIndex() == countryIndex && ticked.contains(teams[i].RegionIndex());
        if (isChosen) {
            chosen.push_back(i);
        }
    }
    return chosen;
}

void EditTeamsView::ShareTeams() {
    std::vector<int> chosen = ChosenTeams();
    if (chosen.empty()) {
        const std::string emptyText = level == Level::Countries ? Translate("SHARE_NO_COUNTRY")
                                      : level == Level::Regions ? RegionTexts::Text("SHARE_NO_REGIONS", OpenCountry())
                                                                : Translate("SHARE_NO_TEAMS");
        Screens().ShowDialogPopUp("SHARE_TEAMS_EMPTY_TITLE", emptyText);
        return;
    }
    // The exchange database's clubs are of no more use.
    LoadAndSavingTeams::instance->teamsUpdate.Erase();
    // Once a file has gone out the ticks stay, for another file, until Back or the closing button leaves the sharing.
    OpenShareTeams(ClubsToSend(TeamsBase().AllTeams, std::move(chosen)));
}

void EditTeamsView::CloseSharing() {
    isSharing = false;
    ticked.clear();
    ResetView();
    ShowNewFace();
}
