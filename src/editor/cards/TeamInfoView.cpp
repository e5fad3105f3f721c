/*
 * Fills a card with one club from a private copy of its record, and fills it again whenever that
 * copy is replaced. In the editor, the team and player forms report back through callbacks; the
 * club is then looked up by its id, copied afresh, and marked as changed for whoever opened the
 * card. In conflict mode the copy comes from either the incoming or the local list, and the
 * version last shown is also the one taken when the card closes. Both modes share FillView, which
 * expects conflictMode to be settled before it runs.
 */
#include "editor/cards/TeamInfoView.h"

#include "editor/cards/CardParts.h"
#include "editor/import/LoadTeamsConflicts.h"
#include "model/GameConstants.h"
#include "model/database/EditorLimits.h"
#include "model/player/Player.h"
#include "platform/Enums.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "services/LanguageController.h"
#include "ui/ScreenController.h"

using Cards::Store;

namespace {

using Status = TeamsResolution::Status;

// The result becomes part of translation keys, so renaming an enumerator also changes the key that
// is looked up.
std::string NameInCapitals(auto value) {
    return Text::ToUpper(EnumName(value));
}

}  // namespace

void TeamInfoView::Initialize(const DbTeam& shown, std::function<void(bool)> onClose) {
    this->onClose = std::move(onClose);
    // Plain mode gives the conflict bindings neutral values; InitializeInConflitMode sets its own.
    Set({{"conflictMode", false},
         {"showsVersions", false},
         {"canChoose", false},
         {"canKeepBoth", false},
         {"showsIncoming", true},
         {"takesIncoming", true}});
    Set({{"OpenEditTeam", [this] { OpenEditTeam(); }}, {"AddButton", [this] { OpenEditPlayer(-1); }}});
    FillView(shown);
    PlayOpenAnimation();
}

void TeamInfoView::InitializeInConflitMode(NewTeamRow row) {
    // Must precede ShowVersion: FillPlayersList reads this flag to leave the rows without a press
    // action.
    conflictMode = true;
    newTeamRow = std::move(row);
    const TeamsResolution* resolution = Resolution();
    // A row without a resolution counts as New, so nothing can be compared or chosen. With Same,
    // both versions can be viewed but canChoose stays false.
    const Status status = resolution ? resolution->status : Status::New;
    // Both versions can be looked at whenever there is a local one; only a changed club can be taken.
    Set({{"conflictMode", true},
         {"showsVersions", status != Status::New},
         {"canChoose", status != Status::New && status != Status::Same},
         {"canKeepBoth", status == Status::Updated || status == Status::Conflict},
         {"OldTeamConflict", [this] { OldTeamConflict(); }},
         {"NewTeamConflict", [this] { NewTeamConflict(); }},
         {"vTogglePressed", [this](bool on) { vTogglePressed(on); }},
         {"KeepbothPressed", [this] { KeepbothPressed(); }},
         {"CloseConflictTeamInfoView", [this] { CloseConflictTeamInfoView(); }}});
    ShowVersion(true);
    PlayOpenAnimation();
}

void TeamInfoView::FillView(const DbTeam& shown) {
    // The copy keeps the card independent of the list that `shown` refers to, which may change
    // while a form is open.
    team = shown;
    ResetView();
    Screens().HideLoadingView();
}

// Redraws from the card's copy without consulting the store; saved edits appear only after
// ReadTeamAgain has replaced that copy.
void TeamInfoView::ResetView() {
    FillTeamInfo();
    FillPlayersList();
    CheckWarnings();
}

void TeamInfoView::FillTeamInfo() {
    const int country = team.CountryIndex();
    const int region = team.RegionIndex();
    // Either lookup may yield null; the names then stay blank, and hasRegion tells the layout
    // whether there is a region to show.
    const DbCountry* place = Store().countries.CountryAt(country);
    const DbRegion* area = Store().countries.RegionAt(country, region);
    Set({{"crest", team.GetLogoOrShirt()},
         {"crestTint", team.GetLogoOrShirtColor()},
         {"backColor", team.backColor},
         {"textColor", team.textColor},
         {"shortName", team.shortName},
         {"longName", team.longName},
         {"coach", team.coach},
         {"level", Translate("TEAM_INIT_LEVEL_X", team.level)},
         {"countryFlag", Store().countries.GetCountryFlag(country)},
         {"countryName", place ? place->Name() : ""},
         {"hasRegion", area != nullptr},
         {"regionFlag", Store().countries.GetRegionFlag(country, region)},
         {"regionName", area ? area->fullName : ""}});
}

void TeamInfoView::FillPlayersList() {
    const bool opensPlayers = !conflictMode;
    SetRows("players", team.PlayersSorted(), [this, opensPlayers](const std::pair<DbPlayer, int>& entry) -> Row {
        // The index is the player's place in the squad, not the row: if the first row carries
        // index 7, pressing it must open player 7.
        const auto& [player, index] = entry;
        Row row{{"position", Translate("PLAYER_POSITION_CODE_" + NameInCapitals(player.position))},
                {"positionColor", Player::PositionColor(player.position)},
                {"positionName", Translate("PLAYER_POSITION_DESC_" + NameInCapitals(player.position))},
                {"flag", Store().countries.GetCountryFlag(player.CountryIndex())},
                {"country", player.countryCode.empty() ? "" : Translate("NAC_" + player.countryCode)},
                {"name", player.name},
                {"star", player.isStar},
                {"behaviour", Translate("PLAYER_BEHAVIOUR_" + NameInCapitals(player.behaviour))}};
        if (opensPlayers) {
            row.Set("press", [this, index] { OpenEditPlayer(index); });
        }
        return row;
    });
    Set("squadSize", Translate("EDITOR_SQUAD_X", team.players.size()));
}

void TeamInfoView::CheckWarnings() {
    Set({{"isValid", team.IsTeamValid()}, {"WarningMessageButton", [this] { WarningMessageButton(); }}});
}

// Lists all the criteria with their limits; it does not say which of them this club misses.
void TeamInfoView::WarningMessageButton() const {
    Screens().ShowScrollableTextView(
        "ERROR_INVALID_TEAMS",
        Translate("TEAM_VALID_CRITERIA", PLAYERS_PER_TEAM_MIN, PLAYERS_PER_TEAM_MAX, GOALKEEPERS_PER_TEAM_MIN,
                  FIELD_PLAYERS_PER_TEAM_MIN, TEAM_INIT_SKILL_MIN, TEAM_INIT_SKILL_MAX));
}

// Looked up by id at each use instead of being stored, since positions in the list can shift as
// clubs are added or removed. Negative when the club is not there.
int TeamInfoView::TeamIndex() const {
    return Store().EditedTeams().FindTeamIndex(team.teamID);
}

void TeamInfoView::ReadTeamAgain() {
    const int index = TeamIndex();
    // The club is no longer in the edited list, so there is nothing left to show.
    if (index < 0) {
        Close();
        return;
    }
    DbTeam& saved = Store().EditedTeams().AllTeams[index];
    saved.IsTeamValid();
    // Stays set for the rest of the card's life, so one saved edit is enough for onClose to
    // receive true.
    teamWasChanged = true;
    FillView(saved);
}

void TeamInfoView::OpenEditTeam() {
    if (const int index = TeamIndex(); index >= 0) {
        Screens().ShowEditTeamCard(index, {}, WhileOpen([this] { OnTeamInfoUpdate(); }),
                                   WhileOpen([this] { OnTeamDeleted(); }), -1, -1);
    }
}

void TeamInfoView::OnTeamInfoUpdate() {
    ReadTeamAgain();
}

void TeamInfoView::OnTeamDeleted() {
    // Set before Close, which hands the flag to onClose.
    teamWasChanged = true;
    Close();
}

void TeamInfoView::OpenEditPlayer(int squadIndex) {
    // Only adding, marked by a negative index, is held to the limit; players of a full squad can
    // still be edited. The count comes from the card's copy, which ReadTeamAgain refreshes after
    // each saved player.
    if (squadIndex < 0 && !EditorLimits::MayAddPlayer(team)) {
        Screens().ShowInfoPopUp("EDITOR_LIMIT_TITLE", Translate("EDITOR_SQUAD_FULL_TEXT", EditorLimits::PLAYERS_MAX));
        return;
    }
    if (const int index = TeamIndex(); index >= 0) {
        Screens().ShowEditPlayerCard(index, squadIndex, {}, WhileOpen([this] { ReadTeamAgain(); }));
    }
}

void TeamInfoView::Close() {
    // A repeated call does nothing once the card is closed, so onClose is not run twice. It is
    // empty in conflict mode, hence the inner check.
    if (IsOpen()) {
        ZubView::Close();
        if (onClose) {
            onClose(teamWasChanged);
        }
    }
}

// Points into the shared list, so fetch it anew for each use and do not keep it. With three
// resolutions, indices 0 to 2 give an entry, while -1 and 3 give null.
const TeamsResolution* TeamInfoView::Resolution() const {
    const std::vector<TeamsResolution>& all = LoadTeamsConflicts::instance->teamsResolution;
    const int index = newTeamRow.teamResolutionIndex;
    return index >= 0 && index < std::ssize(all) ? &all[index] : nullptr;
}

/// The incoming club, or the local one it was matched to.
void TeamInfoView::ShowVersion(bool incoming) {
    const TeamsResolution* resolution = Resolution();
    const std::vector<DbTeam>& clubs = (incoming ? Store().teamsUpdate : Store().teams).AllTeams;
    // Without a resolution the index is -1, which the range check below turns away.
    const int index = !resolution ? -1 : incoming ? resolution->teamsUpdateIndex : resolution->teamsIndex;
    if (index < 0 || index >= std::ssize(clubs)) {
        if (incoming) {
            Log::Warning("NewTeamConflict: invalid teamsUpdateIndex {0} (AllTeams count: {1})", index, clubs.size());
        } else {
            Log::Warning("OldTeamConflict: invalid teamsIndex {0} (AllTeams count: {1})", index, clubs.size());
        }
        // Leaves before takesIncoming changes, so the choice still matches the version on display.
        return;
    }
    // Looking at a version also selects it: CloseConflictTeamInfoView acts on this flag.
    takesIncoming = incoming;
    Set({{"showsIncoming", incoming}, {"takesIncoming", incoming}});
    FillView(clubs[index]);
}

void TeamInfoView::OldTeamConflict() {
    ShowVersion(false);
}

void TeamInfoView::NewTeamConflict() {
    ShowVersion(true);
}

void TeamInfoView::vTogglePressed(bool on) {
    const TeamsResolution* resolution = Resolution();
    // The toggle expresses a choice, so it is ignored where there is none to make.
    if (resolution && resolution->status != Status::Same && resolution->status != Status::New) {
        ShowVersion(on);
    }
}

void TeamInfoView::KeepbothPressed() {
    const auto keepBoth = [this] {
        newTeamRow.ChangeConflictToNewStatus();
        takesIncoming = true;
        // The base Close is called directly, as CloseConflictTeamInfoView would go on to confirm
        // or negate a row that has just become a new club.
        ZubView::Close();
    };
    Screens().ShowDialogPopUp("EDITOR_KEEP_BOTH_TITLE", "EDITOR_KEEP_BOTH_TEXT", WhileOpen(keepBoth), {});
}

void TeamInfoView::CloseConflictTeamInfoView() {
    // The row gets its answer before the card closes; the version shown last decides which.
    if (takesIncoming) {
        newTeamRow.ConfirmConflict();
    } else {
        newTeamRow.NegateConflict();
    }
    Close();
}

void ScreenController::ShowTeamInfoView(const DbTeam& team, std::function<void(bool teamWasChanged)> onClose) {
    ZubView::Open<TeamInfoView>(team, std::move(onClose));
}
