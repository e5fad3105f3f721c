/*
 * Drives the club editor through its on-screen controls, then compares the stored clubs with what
 * the presses and typing should have left there. A GameDriver runs the game, Screens() opens a
 * card directly, and Store() gives the club list that the checks read. Cards take a club as an
 * index into that list, so the tests hold pointers into a vector and must look a club up again
 * after a restart, an insertion or a deletion. Logos are decoded away from the frame, so steps
 * that depend on one wait in real time. The last two tests cover the card that compares an
 * incoming club with its local version.
 */
#include <QImage>
#include <gmock/gmock.h>

#include "driver/Journey.h"
#include "editor/IncomingFile.h"
#include "editor/cards/TeamInfoView.h"
#include "editor/import/LoadTeamsConflicts.h"
#include "editor/import/NewTeamsPopUp.h"
#include "engine/DataManager.h"
#include "model/club/Team.h"
#include "model/database/EditorLimits.h"
#include "platform/Enums.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "platform/desktop/PictureDecoder.h"
#include "services/LanguageController.h"
#include "support/TemporaryFolder.h"
#include "ui/ScreenController.h"
#include "ui/device/FileDialogView.h"

using testing::ElementsAre;

namespace {

// Reads the instance anew on each call, so a call made after a restart reaches the store that is
// current then.
LoadAndSavingTeams& Store() {
    return *LoadAndSavingTeams::instance;
}

// Gives the first club with exactly this short name, or null if there is none. The pointer leads
// into AllTeams itself, so edits made through the cards show through it, but whatever moves or
// replaces that vector's elements leaves it dangling.
const DbTeam* ClubNamed(const std::string& shortName) {
    const std::vector<DbTeam>& all = Store().teams.AllTeams;
    const auto found = std::ranges::find(all, shortName, &DbTeam::shortName);
    return found == all.end() ? nullptr : &*found;
}

// Works by pointer subtraction, so the club must be an element of AllTeams. For a copy held
// elsewhere the result would be undefined, not -1.
int IndexOf(const DbTeam* club) {
    return static_cast<int>(club - Store().teams.AllTeams.data());
}

// Keeps squad order, which lets a test check that a player came last.
std::vector<std::string> SquadNames(const DbTeam& club) {
    std::vector<std::string> names;
    std::ranges::transform(club.players, std::back_inserter(names), &DbPlayer::name);
    return names;
}

struct TeamForms : testing::Test {
    /// Writes a picture of that size, in one colour.
    Path Picture(const std::string& name, int width, int height) const {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        const Path file = pictures.path / name;
        // QImage takes the file format from the name's suffix, so "crest.png" is written as PNG
        // and "wide.jpg" as JPEG.
        image.save(QString::fromStdString(file.string()));
        return file;
    }

    /// Leaves the photo on its way, read and shrunk beside the frames.
    void ChooseLogo(const Path& file) {
        game.Press("changeLogoButton");
        game.Find<FileDialogView>()->Choose(file);
    }

    // The wait ends once the loading sign is gone, which also happens when the picture is refused.
    // A caller that expects an error has to look for its message afterwards.
    void PickLogo(const Path& file) {
        ChooseLogo(file);
        game.WaitInRealTime([this] { return !game.IsVisible("loadingPhoto"); }, "the picked photo");
    }

    /// Through the player form of the open team card.
    void AddPlayer(const std::string& name, PlayerPosition position, PlayerBehaviour behaviour) {
        game.Press("addButton");
        game.Type("playerNameField", name);
        game.Press("positions/" + std::to_string(static_cast<int>(position)));
        // The behaviour buttons count from 0 but the enumerators in use count from 1, hence the
        // subtraction: a behaviour of value 3 is button "behaviours/2". Positions need no such
        // shift.
        game.Press("behaviours/" + std::to_string(static_cast<int>(behaviour) - 1));
        game.Press("vButton");
        // The next call presses addButton on the team card, so the player form has to be gone
        // first.
        game.WaitUntil([this] { return game.TopView() == "TeamInfoView"; });
    }

    GameDriver game;
    TemporaryFolder pictures;
};

TEST_F(TeamForms, AClubMadeInTheFormsIsKeptAfterARestartAndPlaysInACareer) {
    // Index -1 opens the card for a club that is not stored yet; the OK then adds it.
    Screens().ShowEditTeamCard(-1, {}, {}, {}, -1, -1);
    EXPECT_FALSE(game.IsEnabled("vButton"));
    EXPECT_TRUE(game.Shows("EDITOR_TEAM_INCOMPLETE"));
    game.Type("fullNameField", "Ashwick Rovers Football Club of the North Coast");
    // The field keeps the first 40 characters: the typed name has 47, and the cut falls inside
    // "North".
    EXPECT_EQ(game.Property("fullNameField", "text"), "Ashwick Rovers Football Club of the Nort");
    game.Type("fullNameField", "Ashwick Rovers <b>FC</b>");
    game.Type("shortNameField", "Ashwick");
    game.Type("coachField", "Mara Quist");
    // Both names and the coach are filled in by now, but the country is still missing, and that
    // alone keeps the OK disabled.
    EXPECT_FALSE(game.IsEnabled("vButton"));
    game.Press("countryButton");
    game.PressText("England");
    EXPECT_EQ(game.TopView(), "EditTeamCard");
    game.Press("backSwatches/3");
    game.Press("textSwatches/5");
    game.Press("revertColorsButton");
    game.Slide("levelSlider", 99);
    PickLogo(Picture("crest.png", 120, 140));
    EXPECT_TRUE(game.IsVisible("removeLogoButton"));
    game.Press("vButton");

    const DbTeam* club = ClubNamed("Ashwick");
    ASSERT_NE(club, nullptr);
    // A GUID written with hyphens has 32 digits and 4 hyphens, 36 characters together.
    EXPECT_EQ(club->teamID.size(), 36U);
    EXPECT_EQ(club->longName, "Ashwick Rovers <b>FC</b>");
    EXPECT_EQ(club->countryCode, "ENG");
    EXPECT_EQ(club->level, 99);
    EXPECT_EQ(club->backColor, Color::FromBytes(252, 210, 10));
    EXPECT_EQ(club->textColor, Color::FromBytes(128, 16, 40));
    EXPECT_FALSE(club->savedLogoBytes.empty());
    // A club without players can be saved, but it is marked as not valid until its squad is
    // filled.
    EXPECT_FALSE(club->isTeamValid);

    Screens().ShowTeamInfoView(*club, {});
    // The tags must come out as typed, so a name is shown as plain text and not read as markup.
    EXPECT_TRUE(game.Shows("Ashwick Rovers <b>FC</b>"));
    EXPECT_TRUE(game.IsVisible("invalidTeamsDetectedWarning"));
    AddPlayer("Piet Keeper", PlayerPosition::Keeper, PlayerBehaviour::FairPlay);
    // One keeper and thirteen strikers make the 14 players counted after the restart, and with
    // them the warning goes away.
    for (int i = 0; i < 13; ++i) {
        AddPlayer("Field Player " + std::to_string(i), PlayerPosition::Striker, PlayerBehaviour::Rascal);
    }
    EXPECT_FALSE(game.IsVisible("invalidTeamsDetectedWarning"));
    game.Press("topButton");
    game.Type("coachField", "Jo Lindqvist");
    game.Press("vButton");
    EXPECT_TRUE(game.Shows("Jo Lindqvist"));

    game.Restart();
    // The club is found again by name because the earlier pointer belongs to the list from before
    // the restart.
    club = ClubNamed("Ashwick");
    ASSERT_NE(club, nullptr);
    EXPECT_TRUE(club->isTeamValid);
    EXPECT_EQ(club->coach, "Jo Lindqvist");
    EXPECT_EQ(club->players.size(), 14U);
    // No nationality was chosen in AddPlayer, so the player took the country of his club.
    EXPECT_EQ(club->players[0].countryCode, "ENG");
    EXPECT_TRUE(Pictures::Decodes(club->savedLogoBytes));

    game.StartCareer();
    bool plays = false;
    // A career has Team objects of its own, not the DbTeam entries, so the club is recognised by
    // its short name.
    for (const Team* team : DataManager::instance->allTeams) {
        plays = plays || team->ShortName() == "Ashwick";
    }
    EXPECT_TRUE(plays);
}

TEST_F(TeamForms, AMovedPlayerLeavesOneSquadForTheEndOfAnother) {
    const DbTeam* from = LocalClubsOf("BRA")[0];
    const DbTeam* to = LocalClubsOf("ENG")[2];
    // Name and squad size are copied before the move, since the player they describe is about to
    // leave this vector.
    const std::string moving = from->players[3].name;
    const std::size_t squad = from->players.size();
    Screens().ShowTeamInfoView(*from, {});
    // The row is looked up by name, so the test does not depend on the card listing players in
    // squad order.
    const int row = game.FindRow("players", moving);
    game.Press("players/" + std::to_string(row));
    // An empty name blocks the transfer just as it blocks the OK, so a nameless player cannot
    // reach another squad.
    game.Type("playerNameField", "");
    EXPECT_FALSE(game.IsEnabled("transferButton"));
    game.Type("playerNameField", "Moved Man");
    game.Press("transferButton");
    EXPECT_TRUE(game.Shows("EDITOR_SELECT_TEAM_COUNTRY"));
    game.PressText("England");
    // Typed in capitals to show that the search ignores case. One row must remain, so that
    // "rows/0" is surely the wanted club.
    game.Type("searchField", Text::ToUpper(to->shortName));
    EXPECT_EQ(game.RowCount("rows"), 1);
    game.Press("rows/0");
    // The question uses the name typed in the form, although the stored player still has the old
    // one. The transfer must therefore carry the unsaved edit along.
    EXPECT_TRUE(game.Shows(Translate("EDITOR_TRANSFER_CONFIRM", "Moved Man", to->shortName)));
    game.Press("yesButton");
    game.Press("okButton");

    EXPECT_EQ(from->players.size(), squad - 1);
    EXPECT_EQ(std::ranges::count(SquadNames(*from), moving), 0);
    EXPECT_EQ(to->players.back().name, "Moved Man");
    EXPECT_EQ(game.TopView(), "TeamInfoView");
    EXPECT_EQ(game.FindRow("players", moving), -1);
    // Copied because the pointer to the club must not be used after the restart.
    const std::string destination = to->shortName;
    game.Restart();
    EXPECT_EQ(SquadNames(*ClubNamed(destination)).back(), "Moved Man");
}

TEST_F(TeamForms, DeletingAClubClosesItsCardAndTellsTheEditor) {
    const DbTeam* club = LocalClubsOf("ESP")[1];
    const std::string id = club->teamID;
    std::vector<bool> answers;
    // Collects each answer instead of keeping the last, so the check below also fails if the
    // callback runs twice or already runs on "no".
    Screens().ShowTeamInfoView(*club, [&answers](bool changed) { answers.push_back(changed); });
    game.Press("topButton");
    game.Press("deleteButton");
    game.Press("noButton");
    EXPECT_EQ(game.TopView(), "EditTeamCard");
    game.Press("deleteButton");
    game.Press("yesButton");
    EXPECT_EQ(game.TopView(), "");
    EXPECT_THAT(answers, ElementsAre(true));
    game.Restart();
    // Searched by the ID saved beforehand, as the club pointer no longer stands for the deleted
    // club.
    EXPECT_EQ(Store().teams.FindTeamIndex(id), -1);
}

/// Editing a club must change the club itself, not an older copy that once had its ID.
TEST_F(TeamForms, TheCardEditsTheClubWithItsIDAndNotAKeptCopy) {
    DbTeam* club = LocalClubsOf("ENG")[1];
    DbTeam copy = *club;
    copy.teamID = "kept";
    // The copy names the club's present ID among its former ones. A lookup that accepts former IDs
    // could therefore match either entry.
    copy.previousTeamIDs = {club->teamID};
    copy.shortName = "Kept copy";
    // Placed at the front, so a search that takes the first match of either kind would meet the
    // copy before the real club.
    Store().teams.AllTeams.insert(Store().teams.AllTeams.begin(), copy);
    // The insertion shifts the elements and may reallocate them, so the old pointer is unusable.
    // The copy is English too and now comes first, which moves the club from place 1 to place 2.
    club = LocalClubsOf("ENG")[2];
    Screens().ShowTeamInfoView(*club, {});
    game.Press("topButton");
    game.Type("coachField", "New Coach");
    game.Press("vButton");
    EXPECT_EQ(club->coach, "New Coach");
    EXPECT_NE(ClubNamed("Kept copy")->coach, "New Coach");
}

TEST_F(TeamForms, PicturesThatCannotBeALogoChangeNothing) {
    game.AllowLoggedErrors();
    const DbTeam* club = LocalClubsOf("ENG")[0];
    Screens().ShowEditTeamCard(IndexOf(club), {}, {}, {}, -1, -1);
    const Path damaged = pictures.path / "damaged.png";
    Files::WriteSafely(damaged, "not a picture");
    // Remembered rather than assumed: whether this club starts with a logo does not matter, only
    // that the failed pick leaves it as it was.
    const bool hadLogo = game.IsVisible("removeLogoButton");
    PickLogo(damaged);
    EXPECT_TRUE(game.Shows("EDITOR_PHOTO_ERROR_TEXT"));
    game.Press("okButton");
    EXPECT_EQ(game.IsVisible("removeLogoButton"), hadLogo);
    // A picked photo that is taken away again leaves no logo behind.
    PickLogo(Picture("crest.png", 64, 64));
    game.Press("removeLogoButton");
    game.Press("vButton");
    EXPECT_TRUE(club->savedLogoBytes.empty());
}

TEST_F(TeamForms, ALargePhotoIsShrunkAndAStoredLogoStaysUntilThePlayerReplacesIt) {
    DbTeam* club = LocalClubsOf("ENG")[0];
    Screens().ShowEditTeamCard(IndexOf(club), {}, {}, {}, -1, -1);
    PickLogo(Picture("wide.jpg", 6000, 3000));
    game.Press("vButton");
    const QImage picked = QImage::fromData(club->savedLogoBytes.data(), std::ssize(club->savedLogoBytes));
    // The longer side is brought down to CREST_SIDE and the other follows in proportion: 6000 by
    // 3000 is 2 to 1, so the height is half the width.
    EXPECT_EQ(picked.width(), Pictures::CREST_SIDE);
    EXPECT_EQ(picked.height(), Pictures::CREST_SIDE / 2);

    // Logos that came from elsewhere: one larger than any photo picked here, and bytes that no longer decode.
    const auto bytesOf = [](const Path& file) {
        // Read gives an optional, and value() throws if the file could not be read, so the test
        // stops there instead of comparing empty bytes.
        const std::string content = Files::Read(file).value();
        return std::vector<std::uint8_t>(content.begin(), content.end());
    };
    const Path damaged = pictures.path / "damaged.png";
    Files::WriteSafely(damaged, "\x89PNG not quite");
    // The first picture decodes and counts as a logo on the card; the second does not, so the card
    // offers nothing to remove. Both must survive an edit that leaves the logo alone.
    for (const auto& [stored, shown] :
         {std::pair(bytesOf(Picture("tall.png", 300, 4500)), true), std::pair(bytesOf(damaged), false)}) {
        // A club of its own, which no built-in logo follows.
        club->teamID = Random::NewGuid();
        // The ID finds the club again after the restart, when the pointer is stale.
        const std::string id = club->teamID;
        club->savedLogoBytes = stored;
        Store().CommitTeams();
        Screens().ShowEditTeamCard(Store().teams.FindTeamIndex(id), {}, {}, {}, -1, -1);
        EXPECT_EQ(game.IsVisible("removeLogoButton"), shown);
        game.Type("coachField", "Kept Logo");
        game.Press("vButton");
        game.Restart();
        // Sets the outer pointer again, which the next round of the loop starts from. If the club
        // were lost, the index -1 would become a huge unsigned number and at() would throw.
        club = &Store().teams.AllTeams.at(Store().teams.FindTeamIndex(id));
        EXPECT_EQ(club->coach, "Kept Logo");
        // Only the coach was changed, so the bytes must come back identical: neither shrunk to the
        // crest size nor dropped because they do not decode.
        EXPECT_EQ(club->savedLogoBytes, stored) << shown;
    }
}

TEST_F(TeamForms, APickedPhotoArrivesAfterFramesAndOkWaitsForIt) {
    DbTeam* club = LocalClubsOf("ENG")[0];
    const SharedBytes stored = club->savedLogoBytes;
    // Of 49 megapixels: about a second to decode on the frame.
    const Path photo = Picture("photo.png", 7000, 7000);
    // Taken before the first pick and compared at the very end, so one decode on this thread in
    // any step between, the chooser's preview included, fails the test.
    const int decodesBefore = PictureDecoder::DecodesOnThisThread();

    // The card closes at once while the photo is on its way, and nothing comes of it.
    Screens().ShowEditTeamCard(IndexOf(club), {}, {}, {}, -1, -1);
    ChooseLogo(photo);
    EXPECT_TRUE(game.IsVisible("loadingPhoto"));
    game.Back();
    EXPECT_FALSE(game.IsOpen("EditTeamCard"));
    game.Step(3);
    EXPECT_EQ(club->savedLogoBytes, stored);

    // His OK waits for the photo, and the card takes his input meanwhile.
    Screens().ShowEditTeamCard(IndexOf(club), {}, {}, {}, -1, -1);
    ChooseLogo(photo);
    game.Press("vButton");
    EXPECT_EQ(game.TopView(), "EditTeamCard");
    // Typed after the OK was pressed and still expected in the saved club, so the card must read
    // its fields when the photo arrives and not at the press.
    game.Type("coachField", "Patient Coach");
    game.WaitInRealTime([this] { return !game.IsOpen("EditTeamCard"); }, "the photo, then the OK");
    EXPECT_EQ(club->coach, "Patient Coach");
    QImage picked = QImage::fromData(club->savedLogoBytes.data(), std::ssize(club->savedLogoBytes));
    EXPECT_EQ(picked.size(), QSize(Pictures::CREST_SIDE, Pictures::CREST_SIDE));

    // A photo picked while another is on its way replaces it; a logo taken away meanwhile stays away.
    Screens().ShowEditTeamCard(IndexOf(club), {}, {}, {}, -1, -1);
    ChooseLogo(photo);
    // The small picture is ready long before the 49 megapixels are. The late result of the first
    // pick must be ignored, or it would overwrite the second.
    PickLogo(Picture("small.png", 100, 50));
    game.Press("vButton");
    picked = QImage::fromData(club->savedLogoBytes.data(), std::ssize(club->savedLogoBytes));
    // A picture that already fits keeps its size; it is not enlarged to CREST_SIDE.
    EXPECT_EQ(picked.size(), QSize(100, 50));
    Screens().ShowEditTeamCard(IndexOf(club), {}, {}, {}, -1, -1);
    ChooseLogo(photo);
    game.Press("removeLogoButton");
    // Removing the logo ends the wait at once, so the OK that follows closes the card without the
    // photo.
    EXPECT_FALSE(game.IsVisible("loadingPhoto"));
    game.Press("vButton");
    EXPECT_TRUE(club->savedLogoBytes.empty());

    // The chooser's preview of the selected photo comes the same way.
    Screens().ShowEditTeamCard(IndexOf(club), {}, {}, {}, -1, -1);
    game.Press("changeLogoButton");
    game.Type("currentPathField", pictures.path.string());
    game.PressKey(GameDriver::Key::Enter);
    game.Press("items/" + std::to_string(game.FindRow("items", "photo.png")));
    // The sprite right after the selection stands in until the preview is ready, so any other
    // value means that the preview has come.
    const std::string placeholder = game.Property("preview", "sprite");
    game.WaitInRealTime([&] { return game.Property("preview", "sprite") != placeholder; }, "the preview");
    EXPECT_EQ(PictureDecoder::DecodesOnThisThread(), decodesBefore);
}

TEST_F(TeamForms, APlayerNeedsANameAPositionABehaviourAndANationality) {
    DbTeam* club = LocalClubsOf("ESP")[0];
    // Takes away the nationality alone, so it is the one thing that keeps the OK disabled.
    club->players[0].countryCode = "";
    const DbPlayer before = club->players[0];
    Screens().ShowEditPlayerCard(IndexOf(club), 0, {}, {});
    EXPECT_EQ(game.Property("countryButton", "text"), Translate("EDITOR_SELECT_COUNTRY_BUTTON"));
    EXPECT_FALSE(game.IsEnabled("vButton"));
    EXPECT_TRUE(game.Shows("EDITOR_PLAYER_INCOMPLETE"));
    game.Type("playerNameField", std::string(31, 'x'));
    // One character over the limit of 30 is typed, and the last is dropped.
    EXPECT_EQ(game.Property("playerNameField", "text"), std::string(30, 'x'));
    game.Press("countryButton");
    game.PressText("Argentina");
    game.Press("isStar");
    game.Press("vButton");
    EXPECT_EQ(club->players[0].name, std::string(30, 'x'));
    EXPECT_EQ(club->players[0].countryCode, "ARG");
    // The press toggles the mark, so the check compares with the earlier state and holds for a
    // star and a non-star alike.
    EXPECT_EQ(club->players[0].isStar, !before.isStar);

    // As player index, -1 stands for a new player, whose nationality starts as that of his club.
    Screens().ShowEditPlayerCard(IndexOf(club), -1, {}, {});
    EXPECT_EQ(game.Property("countryButton", "text"), "Spain");
    game.Type("playerNameField", "Nuevo");
    game.Press("behaviours/2");
    // Name, behaviour and nationality are set, so the missing position must be what blocks the OK.
    // It must count as unset although the keeper, picked next, is position 0.
    EXPECT_FALSE(game.IsEnabled("vButton"));
    game.Press("positions/0");
    EXPECT_TRUE(game.Shows("PLAYER_POSITION_DESC_KEEPER"));
    game.Press("vButton");
    EXPECT_EQ(club->players.back().countryCode, "ESP");
}

/// The editor makes nothing that a shared file could not carry: it says so before a squad, the clubs or their logos
/// would pass their limits, and changes nothing.
TEST_F(TeamForms, TheEditorSaysSoBeforeASquadTheClubsOrTheLogosAreTooMany) {
    DbTeam* full = LocalClubsOf("ENG")[0];
    // Fills the squad up to the limit with copies of its first player; only their number matters
    // here.
    full->players.resize(EditorLimits::PLAYERS_MAX, full->players[0]);
    const std::string fullSquad = Translate("EDITOR_SQUAD_FULL_TEXT", EditorLimits::PLAYERS_MAX);
    Screens().ShowTeamInfoView(*full, {});
    game.Press("addButton");
    EXPECT_TRUE(game.Shows(fullSquad));
    game.Press("okButton");
    EXPECT_EQ(game.TopView(), "TeamInfoView");

    // Nor can a player move into the full squad.
    const DbTeam* from = LocalClubsOf("ENG")[1];
    const std::size_t squad = from->players.size();
    Screens().ShowEditPlayerCard(IndexOf(from), 0, {}, {});
    game.Press("transferButton");
    game.PressText("England");
    game.Type("searchField", Text::ToUpper(full->shortName));
    game.Press("rows/0");
    // The refusal comes as soon as the club is picked, before any question to confirm, and both
    // squads keep their size.
    EXPECT_TRUE(game.Shows(fullSquad));
    game.Press("okButton");
    EXPECT_EQ(from->players.size(), squad);
    EXPECT_EQ(full->players.size(), EditorLimits::PLAYERS_MAX);
    // From the list of clubs back to the countries, then to the player form, then out of it.
    game.Back();
    game.Back();
    game.Back();

    // The picked logos fill the room up to the limit through the cards and no further; a club's own logo makes room
    // for the one that replaces it, and a deleted club gives its room back.
    const std::string logosFull = Translate("EDITOR_LOGOS_FULL_TEXT", EditorLimits::LOGO_BYTES_MAX >> 20);
    const Path crest = Picture("crest.png", 64, 64);
    const auto logoBytes = [] {
        std::size_t bytes = 0;
        for (const DbTeam& club : Store().teams.AllTeams) {
            bytes += club.savedLogoBytes.size();
        }
        return bytes;
    };
    // Tells whether the club could take the crest, and leaves its card closed either way. A
    // refusal must leave the logo button as it was. The club is looked up by name on each call,
    // because a deletion in between moves the others.
    const auto pickOn = [&](const std::string& shortName) {
        Screens().ShowEditTeamCard(IndexOf(ClubNamed(shortName)), {}, {}, {}, -1, -1);
        const bool hadLogo = game.IsVisible("removeLogoButton");
        PickLogo(crest);
        if (game.Shows(logosFull)) {
            game.Press("okButton");
            EXPECT_EQ(game.IsVisible("removeLogoButton"), hadLogo) << shortName;
            game.Back();
            return false;
        }
        EXPECT_TRUE(game.IsVisible("removeLogoButton")) << shortName;
        game.Press("vButton");
        EXPECT_FALSE(game.IsOpen("EditTeamCard")) << shortName;
        // A database of so many logos is saved behind a cover.
        game.WaitInRealTime([] { return !Store().IsSaving(); }, "the save");
        return true;
    };
    // Names are kept instead of pointers or places in the list, since both change once a club is
    // deleted.
    std::vector<std::string> spanish;
    for (const DbTeam* club : LocalClubsOf("ESP")) {
        spanish.push_back(club->shortName);
    }
    // Picked once just to learn how many bytes the crest takes when stored. The sums below rest on
    // it, so a failure ends the test.
    ASSERT_TRUE(pickOn(spanish[1]));
    const std::size_t crestBytes = ClubNamed(spanish[1])->savedLogoBytes.size();
    DbTeam* other = LocalClubsOf("ESP")[0];
    // Leaves room for exactly one more crest. With a limit of 10,000 bytes and a crest of 1,000 as
    // the one logo stored so far, the filler is 10,000 - 1,000 - 1,000 = 8,000, which makes 9,000
    // in all. The filler is no picture; its length is what counts.
    other->savedLogoBytes.assign(EditorLimits::LOGO_BYTES_MAX - logoBytes() - crestBytes, 1);
    Store().CommitTeams();
    game.WaitInRealTime([] { return !Store().IsSaving(); }, "the save");
    EXPECT_TRUE(pickOn(spanish[2]));
    // Reaching the limit exactly is allowed; one crest more is refused on the next line.
    EXPECT_EQ(logoBytes(), EditorLimits::LOGO_BYTES_MAX);
    EXPECT_FALSE(pickOn(spanish[3]));
    EXPECT_TRUE(ClubNamed(spanish[3])->savedLogoBytes.empty());
    // The store is full, but this club's old crest is taken off the sum before the new one is
    // added, so the total stays the same.
    EXPECT_TRUE(pickOn(spanish[1]));
    Screens().ShowEditTeamCard(IndexOf(ClubNamed(spanish[2])), {}, {}, {}, -1, -1);
    game.Press("deleteButton");
    game.Press("yesButton");
    game.WaitInRealTime([] { return !Store().IsSaving(); }, "the save");
    EXPECT_EQ(ClubNamed(spanish[2]), nullptr);
    EXPECT_TRUE(pickOn(spanish[3]));
    EXPECT_EQ(logoBytes(), EditorLimits::LOGO_BYTES_MAX);
    EXPECT_FALSE(pickOn(spanish[4]));

    // Fetched again, as the deletion changed the list. The copies share one ID, which does no harm
    // because the limit goes by the number of clubs.
    full = LocalClubsOf("ENG")[0];
    Store().teams.AllTeams.resize(EditorLimits::TEAMS_MAX, *full);
    Journey(game).StartToMenu();
    game.Press("editorButton");
    game.Press("addButton");
    EXPECT_TRUE(game.Shows(Translate("EDITOR_TEAMS_FULL_TEXT", EditorLimits::TEAMS_MAX)));
    game.Press("okButton");
    EXPECT_FALSE(game.IsOpen("EditTeamCard"));
}

/// In a country listed by region, a club without one is found under "...", every list starts unfiltered, and a
/// region that the club form is changing returns to the countries on back.
TEST_F(TeamForms, TheChooserListsClubsWithoutARegionUnderTheirOwnEntry) {
    DbTeam* stateless = LocalClubsOf("BRA")[1];
    stateless->regionCode = "";
    Store().CommitTeams();
    Screens().ShowEditPlayerCard(IndexOf(LocalClubsOf("ENG")[0]), 0, {}, {});
    game.Press("transferButton");
    // Lower case and only part of the name, yet it has to single out one country.
    game.Type("searchField", "braz");
    EXPECT_EQ(game.RowCount("rows"), 1);
    game.PressText("Brazil");
    // Each list starts with an empty search.
    EXPECT_EQ(game.Property("searchField", "text"), "");
    EXPECT_GT(game.RowCount("rows"), 1);
    EXPECT_EQ(game.RowField("rows", 0, "name"), "...");
    game.Press("rows/0");
    EXPECT_NE(game.FindRow("rows", stateless->shortName), -1);
    // Two steps lead from the clubs to the regions and on to the countries; the two after the
    // check leave the chooser and the player form.
    game.Back();
    game.Back();
    EXPECT_TRUE(game.Shows("EDITOR_SELECT_TEAM_COUNTRY"));
    game.Back();
    game.Back();

    Screens().ShowEditTeamCard(IndexOf(stateless), {}, {}, {}, -1, -1);
    EXPECT_EQ(game.Property("regionButton", "text"), "...");
    // The button opens the regions of the club's own country straight away, so back must lead to a
    // list of countries that was not shown before.
    game.Press("regionButton");
    game.Back();
    EXPECT_TRUE(game.Shows("EDITOR_SELECT_COUNTRY"));
    game.PressText("Brazil");
    game.PressText("Acre");
    EXPECT_EQ(game.Property("regionButton", "text"), "Acre");
    game.Press("vButton");
    EXPECT_EQ(stateless->regionCode, "AC");
}

/// Spain has regions, Brazil states and Portugal districts, whose words have other genders in Spanish and Portuguese.
/// The built-in clubs play in the first two; a database may bring the third.
TEST(RegionTexts, ReadAsWrittenForEveryWordARegionGoesBy) {
    struct Case {
        const char* language;
        const char* word;
        const char* caption;
        const char* title;
        const char* placeholder;
    };
    const std::vector<Case> cases{
        {"ES", "REGION", "País y región", "Elige una región", "Buscar una región"},
        {"ES", "REGION_STATE", "País y estado", "Elige un estado", "Buscar un estado"},
        {"ES", "REGION_DISTRICT", "País y distrito", "Elige un distrito", "Buscar un distrito"},
        {"PT-BR", "REGION", "País e região", "Escolha uma região", "Procurar uma região"},
        {"PT-BR", "REGION_STATE", "País e estado", "Escolha um estado", "Procurar um estado"},
        {"PT-BR", "REGION_DISTRICT", "País e distrito", "Escolha um distrito", "Procurar um distrito"},
        {"EN", "REGION_STATE", "Country and state", "Choose a state", "Search for a state"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.word);
        // Made anew for each case, since the language is set when the game starts. This is also
        // why the test does without the fixture, which has a game of its own.
        GameDriver game(c.language);
        // The state wording is tried on a Brazilian club, the others on a Spanish one. The
        // district wording is thus put on Spain by overwriting its label. Comparing with a
        // string_view compares the characters, not the pointers.
        const std::string_view country = c.word == std::string_view("REGION_STATE") ? "BRA" : "ESP";
        DbTeam* club = &*std::ranges::find(Store().teams.AllTeams, country, &DbTeam::countryCode);
        Store().countries.allCountries.at(Store().countries.FindCountryIndex(country)).regionLabel = c.word;
        Screens().ShowEditTeamCard(IndexOf(club), {}, {}, {}, -1, -1);
        EXPECT_EQ(game.Property("placeCaption", "caption"), c.caption);
        game.Press("regionButton");
        EXPECT_EQ(game.Text("title"), c.title);
        EXPECT_EQ(game.Property("searchField", "placeholderText"), c.placeholder);
    }
}

}  // namespace

TEST(TeamConflictCard, LetsBothVersionsBeSeenOfEveryClubThatHasALocalOne) {
    GameDriver game;
    OpenTeamFile(game, TeamFile::Write(SharedFile(OneClubOfEachKind())));
    game.WaitForView("PackageLoadedPopUp");
    game.Press("yesButton");
    game.Press("areas/0");
    // A reference to the live list, so the mark checked below shows what the card has just
    // written.
    const std::vector<TeamsResolution>& resolutions = LoadTeamsConflicts::instance->teamsResolution;
    for (int index = 0; index < std::ssize(resolutions); ++index) {
        const TeamsResolution::Status status = resolutions[index].status;
        const bool unchanged = status == TeamsResolution::Status::Same;
        ZubView::OpenWith<TeamInfoView>([&](TeamInfoView& card) {
            card.InitializeInConflitMode({.review = game.Find<NewTeamsPopUp>(), .teamResolutionIndex = index});
        });
        SCOPED_TRACE(EnumName(status));
        EXPECT_EQ(game.IsVisible("oldToggle"), status != TeamsResolution::Status::New);
        // There is a choice to make only if both versions exist and differ: a new club has no
        // local version, and for an identical one either choice gives the same.
        EXPECT_EQ(game.IsEnabled("vToggle"), status != TeamsResolution::Status::New && !unchanged);
        // An identical club can still be viewed in both versions, and closing with the button
        // marks it as verified. The other kinds are left by back, without a decision.
        if (unchanged) {
            game.Press("oldToggle");
            EXPECT_EQ(game.Property("oldToggle", "checked"), "true");
            game.Press("newToggle");
            game.Press("closeConflictButton");
            EXPECT_TRUE(resolutions[index].isVerifiedToChange);
        } else {
            game.Back();
        }
    }
}

TEST(TeamConflictCard, DecidesTheReviewRowOfAnIncomingClub) {
    GameDriver game;
    OpenTeamFile(game, TeamFile::Write(SharedFile(OneClubOfEachKind())));
    game.WaitForView("PackageLoadedPopUp");
    game.Press("yesButton");
    game.Press("areas/0");
    ASSERT_EQ(game.RowField("teams", 0, "status"), "Conflict");
    // The row shows the local club's name at first, which is kept to recognise that version on the
    // card.
    const std::string local = game.RowField("teams", 0, "name");

    game.Press("teams/0");
    EXPECT_TRUE(game.Shows("Ashby"));
    EXPECT_FALSE(game.IsVisible("topButton"));
    game.Press("oldToggle");
    EXPECT_TRUE(game.Shows(local));
    // Looking at the old version also decides for it: the tick goes, and closing the card carries
    // this over to the row.
    EXPECT_EQ(game.Property("vToggle", "checked"), "false");
    game.Press("closeConflictButton");
    EXPECT_EQ(game.RowField("teams", 0, "ticked"), "false");
    EXPECT_EQ(game.RowField("teams", 0, "name"), local);

    game.Press("teams/0");
    // The tick works the other way round too and switches the version shown: first the local name
    // appears, then "Ashby" again, and closing on that one ticks the row.
    game.Press("vToggle");
    EXPECT_TRUE(game.Shows(local));
    game.Press("vToggle");
    EXPECT_TRUE(game.Shows("Ashby"));
    game.Press("closeConflictButton");
    EXPECT_EQ(game.RowField("teams", 0, "ticked"), "true");

    game.Press("teams/1");
    // The club in this row has no local counterpart, so there is nothing to switch to and nothing
    // to keep beside it.
    EXPECT_FALSE(game.IsVisible("oldToggle"));
    EXPECT_FALSE(game.IsVisible("keepbothButton"));
    game.Back();
    game.Press("teams/0");
    // Keeping both asks for confirmation, then closes the card by itself and leaves the row
    // ticked, as the incoming club is taken as well.
    game.Press("keepbothButton");
    game.Press("yesButton");
    EXPECT_EQ(game.TopView(), "NewTeamsPopUp");
    EXPECT_EQ(game.RowField("teams", 0, "ticked"), "true");
}
