// The editor's sharing mode: the rows of the open level take ticks, and what is ticked goes out as a team file.
#include "editor/files/TeamFiles.h"
#include "editor/teams/EditTeamsView.h"
#include "model/database/LoadAndSavingTeams.h"
#include "services/LanguageController.h"
#include "ui/ScreenController.h"

void EditTeamsView::Share() {
    isSharing = true;
    sentWhileSharing = false;
    ticked.clear();
    ResetView();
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

std::vector<DbTeam> EditTeamsView::ChosenTeams() const {
    const DbTeams& teams = TeamsBase();
    std::vector<DbTeam> chosen;
    if (level == Level::Teams) {
        for (const DbTeams::SortedTeam& entry : sortedTeams) {
            if (ticked.contains(entry.index)) {
                chosen.push_back(teams.AllTeams[entry.index]);
            }
        }
        return chosen;
    }
    for (const DbTeam& team : teams.AllTeams) {
        const bool isChosen = level == Level::Countries
                                  ? ticked.contains(team.CountryIndex())
                                  : team.CountryIndex() == countryIndex && ticked.contains(team.RegionIndex());
        if (isChosen) {
            chosen.push_back(team);
        }
    }
    return chosen;
}

void EditTeamsView::ShareTeams() {
    std::vector<DbTeam> chosen = ChosenTeams();
    if (chosen.empty()) {
        const std::string regionLabel = OpenCountry() ? Translate(OpenCountry()->regionLabel) : "";
        const char* emptyText = level == Level::Countries ? "SHARE_NO_COUNTRY"
                                : level == Level::Regions ? "SHARE_NO_REGIONS"
                                                          : "SHARE_NO_TEAMS";
        Screens().ShowDialogPopUp("SHARE_TEAMS_EMPTY_TITLE", Translate(emptyText, regionLabel));
        return;
    }
    DbTeams& exchange = LoadAndSavingTeams::instance->teamsUpdate;
    exchange.Erase();
    exchange.AllTeams = chosen;
    OpenShareTeams(std::move(chosen), WhileOpen([this](bool sent) { sentWhileSharing |= sent; }));
}

void EditTeamsView::CloseSharing() {
    isSharing = false;
    sentWhileSharing = false;
    ticked.clear();
    ResetView();
}
