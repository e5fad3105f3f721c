#pragma once

#include "driver/GameDriver.h"
#include "editor/import/DuplicateTeamsCleaner.h"
#include "model/database/LoadAndSavingTeams.h"
#include "model/database/TeamFile.h"

/// A team file of the accepted version, as another player would have shared it.
inline DbTeams SharedFile(std::vector<DbTeam> clubs) {
    DbTeams file{.fileTitle = "Winter transfers",
                 .fileDescription = "Squads after the winter window, with two promoted clubs.",
                 .databaseVersion = "QK71.2",
                 .fileAuthor = "Ana Ribeiro",
                 .fileEmail = "ana@example.org",
                 .AllTeams = std::move(clubs)};
    file.SetFileDate(*DateTime::From(2026, 2, 3));
    return file;
}

/// Hands a file to the store, as the file browser does.
inline void OpenTeamFile(GameDriver& game, const std::string& content) {
    const Path path = game.Folders().cache / "incoming.qk71";
    Files::WriteSafely(path, content);
    LoadAndSavingTeams::instance->LoadSharedFile(path);
    game.WaitInRealTime([] { return !LoadAndSavingTeams::instance->IsReadingSharedFile(); }, "reading the file");
}

inline std::vector<DbTeam*> LocalClubsOf(const std::string& countryCode) {
    std::vector<DbTeam*> clubs;
    for (DbTeam& club : LoadAndSavingTeams::instance->teams.AllTeams) {
        if (club.countryCode == countryCode) {
            clubs.push_back(&club);
        }
    }
    return clubs;
}

/// Four English clubs that the review lists in this order: one the player has edited too, a new one, one that is
/// unchanged, and an update.
inline std::vector<DbTeam> OneClubOfEachKind() {
    const std::vector<DbTeam*> local = LocalClubsOf("ENG");
    local[0]->wasEdited = true;
    local[1]->shortName = "Carby";
    std::vector<DbTeam> clubs{*local[0], *LocalClubsOf("ESP")[0], *local[1], *local[2]};
    clubs[0].shortName = "Ashby";
    clubs[1].shortName = "Barby";
    clubs[1].countryCode = "ENG";
    clubs[1].teamID = "barby";
    clubs[3].shortName = "Danby";
    return clubs;
}

/// Gives the first local clubs of a country an older twin each.
inline void AddDuplicates(const std::string& countryCode, int count) {
    for (int i = 0; i < count; ++i) {
        DbTeam twin = *LocalClubsOf(countryCode)[i];
        twin.teamID = "twin" + std::to_string(i);
        twin.teamVersion = "20240815120000";
        twin.wasEdited = true;
        LoadAndSavingTeams::instance->teams.AllTeams.push_back(twin);
    }
}

/// The duplicates are looked for beside the frames, and asked about once all are found.
inline void WaitForDuplicatesQuestion(GameDriver& game) {
    game.WaitUntil([] { return !DuplicateTeamsCleaner::IsSearching(); }, "the search for duplicates");
}

/// The pairs are merged behind a progress bar, and the result is told once all are merged.
inline void WaitForDuplicatesMerged(GameDriver& game) {
    game.WaitUntil([&game] { return !game.IsOpen("LoadingWithProgressView"); }, "the merge of duplicates");
}
