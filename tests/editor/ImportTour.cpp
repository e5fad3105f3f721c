/*
 * Drives the import screens and takes pictures at chosen stops. The tests first alter the local
 * clubs or write a team file, then start the reading or search, and wait for it to end or get
 * under way before a picture, since that work spans frames.
 */
#include "driver/Tour.h"
#include "editor/IncomingFile.h"
#include "editor/import/DuplicateTeamsCleaner.h"
#include "editor/import/LoadTeamsConflicts.h"

TEST_F(Tour, Import) {
    std::vector<DbTeam> clubs = OneClubOfEachKind();
    for (const DbTeam* club : LocalClubsOf("BRA")) {
        // Copied, so that the level change below leaves the local club as it is.
        clubs.push_back(*club);
        // The size already counts the new club: at 5, 7 and 8 the level drops by one, at 6 and 9
        // the club stays identical to the local one.
        clubs.back().level -= clubs.size() % 3 == 0 ? 0 : 1;
    }
    // Skips the four clubs of the first call, leaving one country, so the regions are pictured
    // without choosing a country first.
    OpenTeamFile(game, TeamFile::Write(SharedFile({clubs.begin() + 4, clubs.end()})));
    game.WaitForView("PackageLoadedPopUp");
    Shoot("regions");
    game.Back();

    OpenTeamFile(game, TeamFile::Write(SharedFile(clubs)));
    game.WaitForView("PackageLoadedPopUp");
    Shoot();
    game.Press("yesButton");
    Shoot("countries");
    game.Press("areas/0");
    Shoot("regions");
    game.Press("areas/0");
    Shoot("region");
    game.Back();
    game.Back();
    game.Press("areas/1");
    game.Press("teams/1/tick");
    Shoot("clubs");
    game.Press("applyButton");
    ShootAs("ImportConfirmation");
}

TEST_F(Tour, ImportComparing) {
    LoadTeamsConflicts& matcher = *LoadTeamsConflicts::instance;
    matcher.threads = 0;
    matcher.stepsPerFrame = 1;  // So that the progress stands still for the picture.
    const Path path = game.Folders().cache / "incoming.qk71";
    Files::WriteSafely(path, TeamFile::Write(SharedFile(OneClubOfEachKind())));
    LoadAndSavingTeams::instance->LoadSharedFile(path);
    game.WaitInRealTime([] { return !LoadAndSavingTeams::instance->IsReadingSharedFile(); }, "reading the file");
    // One step done in a frame shows that the comparing has begun.
    game.WaitUntil([&matcher] { return matcher.stepsWorkedInFrames > 0; });
    ShootAs("ImportComparing");
    game.Back();
}

TEST_F(Tour, ImportDuplicates) {
    AddDuplicates("BRA", 3);
    DuplicateTeamsCleaner::CheckAndAsk(false, {}, false);
    WaitForDuplicatesQuestion(game);
    ShootAs("Duplicates");
    game.Press("noButton");
    game.Press("yesButton");
    ShootAs("Duplicates-pair");
}
