// A team file is either refused, or its clubs can be checked, shown and stored, and read back as they were.

#include <cstdlib>

#include "Fuzzer.h"
#include "model/database/LoadAndSavingTeams.h"
#include "model/database/TeamFile.h"
#include "support/SmallWorld.h"
#include "support/TestServices.h"

namespace {

// What these calls return is dropped, since the only failure they can show is a crash or an
// exception that nobody catches. Both end the run.
void UseAsAnImportWould(DbTeams& teams) {
    teams.FileDate();
    teams.CheckDuplicateTeamIDs();
    teams.SortByShortName();
    for (DbTeam& team : teams.AllTeams) {
        team.IsTeamValid();
        team.PlayersSorted();
        team.GetLogoOrShirt();
        teams.GetTeamsSorted(team.CountryIndex(), team.RegionIndex(), true);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    StartQt();
    // Both are static, so they outlive this function and serve every input that follows.
    static const TestServices services;
    static const LoadAndSavingTeams store(services.application.folders.data, SmallWorld({"ENG"}, 1));

    DbTeams seed = SmallWorld({"ENG", "BRA"}, 1);
    WriteSeed(*argc, *argv, "two-clubs", TeamFile::Write(seed));
    // The second seed cuts the same database down to one club with one player, and fills an
    // earlier ID and some logo bytes, so that mutations start from a file that has those fields.
    seed.AllTeams.resize(1);
    DbTeam& club = seed.AllTeams[0];
    club.players.resize(1);
    club.previousTeamIDs = {"17"};
    club.savedLogoBytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    WriteSeed(*argc, *argv, "one-player", TeamFile::Write(seed));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DbTeams teams;
    try {
        teams = TeamFile::Read(AsText(data, size));
    } catch (const TeamFile::Damaged&) {
        return 0;
    }
    UseAsAnImportWould(teams);
    const std::string stored = TeamFile::Write(teams);
    // The input itself is not compared, only two writings: `stored` already holds whatever the
    // calls above changed. It is read outside the `try`, so a refusal of the game's own output
    // ends the run too.
    if (TeamFile::Write(TeamFile::Read(stored)) != stored) {
        std::abort();
    }
    return 0;
}
