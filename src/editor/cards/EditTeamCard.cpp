/*
 * Edits one club in the teams database that Store() hands out, or builds a new one. Fill and the
 * setters keep the form's state in members and bound values, and CreateTeam assembles a whole
 * record from them when the player confirms. A picked photo takes a longer way: LoadPhoto starts
 * the shrinking, TakePhoto waits for it and hands the result to PhotoLoaded, and an OK pressed
 * meanwhile is remembered and carried out afterwards. ConfirmChanges and ConfirmDeleteTeam keep
 * the database's logo byte total in step with the clubs, then SaveAndClose commits, runs the
 * matching callback and closes.
 */
#include "editor/cards/EditTeamCard.h"

#include <algorithm>
#include <array>

#include "editor/cards/CardParts.h"
#include "editor/cards/CountryRegionTeamPopUp.h"
#include "editor/teams/RegionTexts.h"
#include "model/GameConstants.h"
#include "model/database/EditorLimits.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "services/LanguageController.h"
#include "ui/ScreenController.h"
#include "ui/device/Gallery.h"

using Cards::Store;

namespace {

constexpr int NEW_TEAM_LEVEL = 50;
constexpr Color WHITE{1, 1, 1, 1};

/// The colours a club can wear, besides any other it came with.
constexpr std::array CLUB_COLORS{
    Color::FromBytes(255, 255, 255), Color::FromBytes(0, 0, 0),      Color::FromBytes(204, 18, 30),
    Color::FromBytes(128, 16, 40),   Color::FromBytes(240, 110, 20), Color::FromBytes(252, 210, 10),
    Color::FromBytes(20, 130, 60),   Color::FromBytes(10, 70, 40),   Color::FromBytes(110, 180, 230),
    Color::FromBytes(20, 70, 170),   Color::FromBytes(10, 30, 80),   Color::FromBytes(110, 40, 140),
    Color::FromBytes(150, 150, 150), Color::FromBytes(120, 70, 30),
};

/// The picker of one colour: the palette, led by the current colour when the palette lacks it.
std::vector<Row> Swatches(Color current, const std::function<void(Color)>& pick) {
    std::vector<Color> colors(CLUB_COLORS.begin(), CLUB_COLORS.end());
    // The match is exact, so a shade that differs slightly from a palette colour counts as
    // missing: the 14 colours become 15, with the current one first.
    if (std::ranges::find(colors, current) == colors.end()) {
        colors.insert(colors.begin(), current);
    }
    std::vector<Row> swatches;
    for (const Color color : colors) {
        // The callback and colour are captured by copy, because the rows are used after this call
        // has returned.
        swatches.push_back(
            {{"color", color}, {"selected", color == current}, {"pick", [pick, color] { pick(color); }}});
    }
    return swatches;
}

}  // namespace

// Covers a form destroyed without Close: the shrinking is still told to stop.
EditTeamCard::~EditTeamCard() {
    DropPickedPhoto();
}

void EditTeamCard::Initialize(int teamIndex, Action onClose, Action onTeamUpdate, Action onTeamDeleted,
                              int countryIndex, int regionIndex) {
    teams = &Store().EditedTeams();
    // An index past the last club means a new one: with 12 clubs, 12 becomes -1.
    this->teamIndex = teamIndex < std::ssize(teams->AllTeams) ? teamIndex : -1;
    this->onClose = std::move(onClose);
    this->onTeamUpdate = std::move(onTeamUpdate);
    this->onTeamDeleted = std::move(onTeamDeleted);
    Set({{"limits", Row{{"fullName", TEAM_FULL_NAME_LENGTH_MAX},
                        {"coach", COACH_NAME_LENGTH_MAX},
                        {"shortName", TEAM_SHORT_NAME_LENGTH_MAX},
                        {"levelMin", TEAM_INIT_SKILL_MIN},
                        {"levelMax", TEAM_INIT_SKILL_MAX}}},
         {"isNew", this->teamIndex < 0},
         {"loadingPhoto", false},
         {"ChangeLogo", [this] { ChangeLogo(); }},
         {"RemoveLogo", [this] { RemoveLogo(); }},
         {"RevertColors", [this] { RevertColors(); }},
         {"ChangeLevel", [this](int value) { ChangeLevel(value); }},
         {"ChangeCountry", [this] { ChangeCountry(); }},
         {"ChangeRegion", [this] { ChangeRegion(); }},
         {"CheckValidChoices", [this] { CheckValidChoices(); }},
         {"ConfirmChanges", [this] { ConfirmChanges(); }},
         {"DeleteTeam", [this] { DeleteTeam(); }}});
    if (this->teamIndex < 0) {
        this->countryIndex = countryIndex;
        this->regionIndex = regionIndex;
        // Supplies starting values for the fields and never enters the database itself; the club
        // gets its ID in CreateTeam.
        DbTeam fresh{.level = NEW_TEAM_LEVEL, .textColor = WHITE, .backColor = WHITE};
        Fill(fresh);
    } else {
        const DbTeam& team = teams->AllTeams[this->teamIndex];
        this->countryIndex = team.CountryIndex();
        this->regionIndex = team.RegionIndex();
        Fill(team);
    }
    // Follows Fill, because the check for a valid form at its end reads the names that Fill sets.
    ResetView();
    PlayOpenAnimation();
}

// The shirt, its kind and both colours must be stored before ShowColors, which reads all four.
void EditTeamCard::Fill(const DbTeam& team) {
    Set({{"fullName", team.longName}, {"coach", team.coach}, {"shortName", team.shortName}});
    ShowLogo(team.Logo());
    shirt = team.Shirt();
    usesStandardShirt = !team.HasShirtFile();
    backColor = team.backColor;
    textColor = team.textColor;
    ShowColors();
    ChangeLevel(team.level);
}

void EditTeamCard::ResetView() {
    Set("title", Translate(teamIndex < 0 ? "EDITOR_NEW_TEAM" : "EDITOR_EDIT_TEAM_TITLE"));
    SelectedCountryAndRegion(countryIndex, regionIndex);
}

void EditTeamCard::SelectedCountryAndRegion(int countryIndex, int regionIndex) {
    this->countryIndex = Store().countries.CountryAt(countryIndex) ? countryIndex : -1;
    // The region is looked up under the country just checked, so an index that country lacks
    // becomes -1. A club can be saved without a region but not without a country.
    this->regionIndex = Store().countries.RegionAt(this->countryIndex, regionIndex) ? regionIndex : -1;
    Set({{"country", Cards::CountryButton(this->countryIndex)},
         {"region", Cards::RegionButton(this->countryIndex, this->regionIndex)},
         {"placeCaption", RegionTexts::Text("EDITOR_TEAM_COUNTRY", Store().countries.CountryAt(this->countryIndex))}});
    CheckValidChoices();
}

void EditTeamCard::ShowLogo(Picture sprite) {
    // What does not decode shows as no logo, though the club keeps its bytes until the player replaces them.
    logo = Pictures::MayDecode(sprite.bytes) || !sprite.resource.empty() ? std::move(sprite) : Picture();
    Set({{"logo", logo}, {"hasLogo", static_cast<bool>(logo)}});
}

// Runs again after each pick, so the marked swatch moves. A current colour from outside the
// palette is listed just as long as it is worn: once another is picked, the next list no longer
// holds it.
void EditTeamCard::ShowColors() {
    Set({{"backColor", backColor},
         {"textColor", textColor},
         {"shirt", shirt},
         {"shirtTint", usesStandardShirt ? backColor : WHITE},
         {"backSwatches", Swatches(backColor,
                                   [this](Color color) {
                                       backColor = color;
                                       ShowColors();
                                   })},
         {"textSwatches", Swatches(textColor, [this](Color color) {
              textColor = color;
              ShowColors();
          })}});
}

void EditTeamCard::ChangeLogo() {
    Gallery::PickImage(WhileOpen([this](const Path& file) { LoadPhoto(file); }));
}

void EditTeamCard::LoadPhoto(const Path& file) {
    // A photo picked later replaces one still on its way. Shrunk to the largest crest, it is sharp wherever it is drawn
    // and small in the teams file.
    DropPickedPhoto();
    pickedPhoto = Gallery::ShrinkBesideTheFrames(file, Pictures::CREST_SIDE);
    // Must follow the drop, which switches this off. The drop also withdraws an OK that was
    // waiting for the earlier photo.
    Set("loadingPhoto", true);
    routines.Start(TakePhoto(pickedPhoto, file));
}

// Both parameters are taken by value, since the coroutine goes on using them after LoadPhoto has
// returned.
Routine EditTeamCard::TakePhoto(std::shared_ptr<Gallery::Shrinking> picked, Path file) {
    co_await Until([picked] { return picked->done.load() || picked->stop.load(); });
    // Tells a replaced photo from the current one. If B is picked while A is on its way, A's
    // routine wakes through its stop flag, finds B in pickedPhoto and leaves without touching B's
    // state.
    if (picked != pickedPhoto || picked->stop) {
        co_return;
    }
    // Cleared before ConfirmChanges is called below, which would otherwise see a photo on its way
    // and merely wait again.
    pickedPhoto.reset();
    Set("loadingPhoto", false);
    // Taken before the failure exits, so a photo that cannot be used also cancels the waiting OK:
    // the form stays open with its present logo.
    const bool confirm = std::exchange(confirmWhenPhotoArrives, false);
    if (!picked->readable) {
        Screens().ShowInfoPopUp("EDITOR_PERMISSION_TITLE", "EDITOR_PERMISSION_TEXT");
        co_return;
    }
    if (!picked->decodes) {
        Log::Warning("Couldn't load texture from {0}", file.string());
        ErrorLoadingPhoto();
        co_return;
    }
    // Asked before the form takes the picture, so a refused photo leaves the shown logo and its
    // flags alone.
    if (!EditorLimits::MayTakeLogo(*teams, teamIndex, picked->picture.bytes)) {
        // The shift turns bytes into units of 1,048,576, so a limit of 5,242,880 would read as 5.
        Screens().ShowInfoPopUp("EDITOR_LIMIT_TITLE",
                                Translate("EDITOR_LOGOS_FULL_TEXT", EditorLimits::LOGO_BYTES_MAX >> 20));
        co_return;
    }
    PhotoLoaded(std::move(picked->picture));
    if (confirm) {
        ConfirmChanges();
    }
}

void EditTeamCard::DropPickedPhoto() {
    if (const std::shared_ptr<Gallery::Shrinking> picked = std::exchange(pickedPhoto, nullptr)) {
        // Reaches both sides that share the object: the shrinking, and TakePhoto, whose wait ends
        // on this flag.
        picked->stop = true;
    }
    confirmWhenPhotoArrives = false;
    // The destructor and a repeated Close also come through here, when there may be no open view
    // to update.
    if (IsOpen()) {
        Set("loadingPhoto", false);
    }
}

void EditTeamCard::PhotoLoaded(Picture sprite) {
    ShowLogo(std::move(sprite));
    // Read from logo rather than from the argument, because ShowLogo blanks a picture that does
    // not decode.
    logoPhotoWasLoaded = static_cast<bool>(logo);
    logoRemoved = logoRemoved && !logoPhotoWasLoaded;
}

void EditTeamCard::ErrorLoadingPhoto() {
    Screens().ShowInfoPopUp("EDITOR_PHOTO_ERROR_TITLE", "EDITOR_PHOTO_ERROR_TEXT");
}

void EditTeamCard::RemoveLogo() {
    // Without this, a photo still on its way would arrive later and put a logo back.
    DropPickedPhoto();
    ShowLogo({});
    logoPhotoWasLoaded = false;
    logoRemoved = true;
}

void EditTeamCard::RevertColors() {
    std::swap(backColor, textColor);
    ShowColors();
}

void EditTeamCard::ChangeLevel(int value) {
    // Keeps the level within the limits shown to the player, for the starting value and a saved
    // club's level alike.
    level = std::clamp(value, TEAM_INIT_SKILL_MIN, TEAM_INIT_SKILL_MAX);
    Set({{"level", level}, {"levelText", Translate("TEAM_INIT_LEVEL_X", level)}});
}

void EditTeamCard::ChangeCountry() {
    CountryRegionTeamPopUp::OpenFor(*this, CountryRegionTeamPopUp::Type::Country, countryIndex);
}

void EditTeamCard::ChangeRegion() {
    if (countryIndex >= 0) {
        CountryRegionTeamPopUp::OpenFor(*this, CountryRegionTeamPopUp::Type::Region, countryIndex);
    }
}

bool EditTeamCard::CanSave() const {
    // Spaces alone do not count as filled, in line with CreateTeam, which trims the same three
    // fields before storing them.
    const auto filled = [this](std::string_view field) { return !Text::Trim(Get<std::string>(field)).empty(); };
    return filled("fullName") && filled("coach") && filled("shortName") && countryIndex >= 0;
}

void EditTeamCard::CheckValidChoices() {
    Set("canSave", CanSave());
}

// Starts from an empty record, so whatever the form does not edit must be carried over from the
// saved club by hand; a field left out here would be lost on every edit.
DbTeam EditTeamCard::CreateTeam() const {
    DbTeam team;
    if (teamIndex >= 0) {
        const DbTeam& saved = teams->AllTeams[teamIndex];
        team.teamID = saved.teamID;
        team.previousTeamIDs = saved.previousTeamIDs;
        team.teamVersion = saved.teamVersion;
        team.players = saved.players;
        // The logo has three outcomes: untouched keeps the saved bytes, removed leaves them empty,
        // and a newly picked photo supplies its own below.
        if (!logoRemoved && !logoPhotoWasLoaded) {
            team.savedLogoBytes = saved.savedLogoBytes;
        }
    } else {
        team.teamID = Random::NewGuid();
    }
    if (logoPhotoWasLoaded) {
        team.savedLogoBytes = logo.bytes;
    }
    const DbCountry* country = Store().countries.CountryAt(countryIndex);
    const DbRegion* region = Store().countries.RegionAt(countryIndex, regionIndex);
    team.shortName = Text::Trim(Get<std::string>("shortName"));
    team.longName = Text::Trim(Get<std::string>("fullName"));
    team.coach = Text::Trim(Get<std::string>("coach"));
    team.countryCode = country ? country->code : "";
    team.countryIndex = countryIndex;
    team.regionCode = region ? region->code : "";
    // A region without a code is stored as no region, with index -1.
    team.regionIndex = region && !region->code.empty() ? regionIndex : -1;
    team.level = level;
    team.textColor = textColor;
    team.backColor = backColor;
    team.usesStandardShirt = usesStandardShirt;
    team.wasEdited = true;
    team.isTeamValid = false;
    return team;
}

void EditTeamCard::ConfirmChanges() {
    if (!CanSave()) {
        return;
    }
    // Saving now would leave the photo out. TakePhoto calls this method again once it has arrived,
    // and the fields are then checked afresh, as the player may have changed them meanwhile.
    if (pickedPhoto) {
        confirmWhenPhotoArrives = true;
        return;
    }
    DbTeam team = CreateTeam();
    // The database's count of logo bytes follows the one club that changes here.
    const std::size_t before = teamIndex < 0 ? 0 : teams->AllTeams[teamIndex].savedLogoBytes.size();
    // With a total of 900,000, an old logo of 40,000 and a new one of 25,000, this gives 885,000.
    // The minimum keeps the unsigned subtraction from wrapping when the total is smaller than the
    // old logo.
    teams->logoBytes = teams->logoBytes - std::min(before, teams->logoBytes) + team.savedLogoBytes.size();
    if (teamIndex < 0) {
        teams->AllTeams.push_back(std::move(team));
        // Points at the club just appended, so the address passed on below is that of its place in
        // the vector, taken after any move of the storage.
        teamIndex = static_cast<int>(teams->AllTeams.size()) - 1;
    } else {
        teams->AllTeams[teamIndex] = std::move(team);
    }
    SaveAndClose(onTeamUpdate, &teams->AllTeams[teamIndex]);
}

void EditTeamCard::DeleteTeam() {
    Screens().ShowDialogPopUp("EDITOR_DELETE_TEAM_TITLE",
                              Translate("EDITOR_DELETE_TEAM_TEXT", Get<std::string>("shortName")),
                              WhileOpen([this] { ConfirmDeleteTeam(); }), {});
}

void EditTeamCard::ConfirmDeleteTeam() {
    if (teamIndex >= 0) {
        // The size must be read before the erase, after which this index belongs to the next club
        // or to none. Clubs behind it all move down by one.
        teams->logoBytes -= std::min(teams->AllTeams[teamIndex].savedLogoBytes.size(), teams->logoBytes);
        teams->AllTeams.erase(teams->AllTeams.begin() + teamIndex);
        SaveAndClose(onTeamDeleted, nullptr);
    }
}

// The commit comes first, so the callback sees the saved state; onClose runs after both.
void EditTeamCard::SaveAndClose(const Action& then, DbTeam* changed) {
    Store().CommitEditedTeam(changed);
    RunIfSet(then);
    Close();
}

void EditTeamCard::Close() {
    // Done while the form may still be open, and before the test, so closing also withdraws a
    // waiting OK and a late photo cannot save the club.
    DropPickedPhoto();
    if (IsOpen()) {
        ZubView::Close();
        RunIfSet(onClose);
    }
}

void ScreenController::ShowEditTeamCard(int teamIndex, Action onClose, Action onUpdate, Action onDelete,
                                        int countryIndex, int regionIndex) {
    ZubView::Open<EditTeamCard>(teamIndex, std::move(onClose), std::move(onUpdate), std::move(onDelete), countryIndex,
                                regionIndex);
}
