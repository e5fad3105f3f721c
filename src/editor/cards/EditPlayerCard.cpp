/*
 * Edits one footballer in the teams database that Store() hands out. Initialize copies his
 * position, behaviour and nationality into members, while his name and star stay in the view's
 * bound values and are read back with Get. Choices pass through setters that check them and
 * refresh canSave; the nationality and the club of a transfer come back from the chooser through
 * SelectedCountry and TransferSelectedTeam. The squad stays untouched until SavePlayer or
 * ConfirmDeletePlayer runs, after which SaveAndClose commits the club, reports the update and
 * closes.
 */
#include "editor/cards/EditPlayerCard.h"

#include "editor/cards/CardParts.h"
#include "editor/cards/CountryRegionTeamPopUp.h"
#include "model/GameConstants.h"
#include "model/player/Player.h"
#include "platform/Enums.h"
#include "platform/Text.h"
#include "services/LanguageController.h"
#include "ui/ScreenController.h"

using Cards::Store;

namespace {

constexpr std::array BEHAVIOURS{PlayerBehaviour::FairPlay,   PlayerBehaviour::Gentleman, PlayerBehaviour::Standard,
                                PlayerBehaviour::Aggressive, PlayerBehaviour::Fighter,   PlayerBehaviour::Rascal};

std::string NameInCapitals(auto value) {
    return Text::ToUpper(EnumName(value));
}

}  // namespace

void EditPlayerCard::Initialize(int teamIndex, int playerIndex, Action onClose, Action onPlayerUpdate) {
    teams = &Store().EditedTeams();
    this->teamIndex = teamIndex;
    this->onClose = std::move(onClose);
    this->onPlayerUpdate = std::move(onPlayerUpdate);
    const DbTeam& team = teams->AllTeams.at(teamIndex);
    // An index past the end of the squad is taken as a new player: with 18 players, 17 opens the
    // last one and 18 becomes -1.
    this->playerIndex = playerIndex < std::ssize(team.players) ? playerIndex : -1;
    Set({{"nameLimit", PLAYER_NAME_LENGTH_MAX},
         {"isNew", this->playerIndex < 0},
         {"ChangePosition", [this](int position) { ChangePosition(position); }},
         {"ChangeBeheviour", [this](int behaviour) { ChangeBeheviour(behaviour); }},
         {"ChangeCountry", [this] { ChangeCountry(); }},
         {"TransferPlayer", [this] { TransferPlayer(); }},
         {"CheckValidChoices", [this] { CheckValidChoices(); }},
         {"ConfirmChanges", [this] { ConfirmChanges(); }},
         {"DeletePlayer", [this] { DeletePlayer(); }}});
    // A new player starts with his club's country but without position or behaviour, so both must
    // be picked before CanSave lets him through.
    if (this->playerIndex < 0) {
        countryIndex = team.CountryIndex();
        Set({{"name", ""}, {"isStar", false}});
    } else {
        const DbPlayer& player = team.players[this->playerIndex];
        positionIndex = player.position;
        behaviourIndex = player.behaviour;
        countryIndex = player.CountryIndex();
        Set({{"name", player.name}, {"isStar", player.isStar}});
    }
    // The name must be set by now, because ResetView ends in CheckValidChoices, which reads it
    // through TypedName.
    ResetView();
    PlayOpenAnimation();
}

void EditPlayerCard::ResetView() {
    Set("title", Translate(playerIndex < 0 ? "EDITOR_NEW_PLAYER" : "EDITOR_EDIT_PLAYER"));
    ShowChoices();
    SelectedCountry(countryIndex);
}

// Rebuilds both lists whole, so the mark moves with the choice. An empty optional equals no value,
// which leaves every entry unmarked until the first pick.
void EditPlayerCard::ShowChoices() {
    std::vector<Row> positions;
    for (int i = 0; i < NUM_PLAYER_POSITIONS; ++i) {
        const auto position = static_cast<PlayerPosition>(i);
        positions.push_back({{"code", Translate("PLAYER_POSITION_CODE_" + NameInCapitals(position))},
                             {"color", Player::PositionColor(position)},
                             {"on", positionIndex == position}});
    }
    std::vector<Row> behaviours;
    for (const PlayerBehaviour behaviour : BEHAVIOURS) {
        behaviours.push_back({{"text", Translate("PLAYER_BEHAVIOUR_" + NameInCapitals(behaviour))},
                              {"value", static_cast<int>(behaviour)},
                              {"on", behaviourIndex == behaviour}});
    }
    Set({{"positions", positions},
         {"behaviours", behaviours},
         {"fieldPosition",
          positionIndex ? Translate("PLAYER_POSITION_DESC_" + NameInCapitals(*positionIndex)) : std::string()}});
}

void EditPlayerCard::SelectedCountry(int countryIndex) {
    // An index without a country is stored as -1, which CanSave refuses.
    this->countryIndex = Store().countries.CountryAt(countryIndex) ? countryIndex : -1;
    Set("country", Cards::CountryButton(this->countryIndex));
    CheckValidChoices();
}

std::string EditPlayerCard::TypedName() const {
    return Text::Trim(Get<std::string>("name"));
}

void EditPlayerCard::ChangePosition(int position) {
    if (position >= 0 && position < NUM_PLAYER_POSITIONS) {
        positionIndex = static_cast<PlayerPosition>(position);
        ShowChoices();
        CheckValidChoices();
    }
}

void EditPlayerCard::ChangeBeheviour(int behaviour) {
    // The view sends the enum's value, not its place in the list, and a number outside BEHAVIOURS
    // leaves the earlier choice standing.
    if (std::ranges::count(BEHAVIOURS, static_cast<PlayerBehaviour>(behaviour)) > 0) {
        behaviourIndex = static_cast<PlayerBehaviour>(behaviour);
        ShowChoices();
        CheckValidChoices();
    }
}

void EditPlayerCard::ChangeCountry() {
    CountryRegionTeamPopUp::OpenFor(*this, CountryRegionTeamPopUp::Type::Country, countryIndex);
}

void EditPlayerCard::TransferPlayer() {
    if (CanSave() && playerIndex >= 0) {
        CountryRegionTeamPopUp::OpenFor(*this, CountryRegionTeamPopUp::Type::Team, -1);
    }
}

bool EditPlayerCard::CanSave() const {
    return !TypedName().empty() && positionIndex && behaviourIndex && countryIndex >= 0;
}

void EditPlayerCard::CheckValidChoices() {
    Set("canSave", CanSave());
}

// Needs CanSave() to hold, since both optionals are dereferenced unchecked. The record is replaced
// as a whole, so a field added to DbPlayer must be filled here too or an edit resets it to its
// default.
void EditPlayerCard::SavePlayer() {
    const DbCountry* country = Store().countries.CountryAt(countryIndex);
    const DbPlayer player{.name = TypedName(),
                          .isStar = Get<bool>("isStar"),
                          .position = *positionIndex,
                          .behaviour = *behaviourIndex,
                          .countryCode = country ? country->code : ""};
    DbTeam& team = teams->AllTeams.at(teamIndex);
    if (playerIndex < 0) {
        team.players.push_back(player);
    } else {
        team.players.at(playerIndex) = player;
    }
    team.wasEdited = true;
}

void EditPlayerCard::ConfirmChanges() {
    if (CanSave()) {
        SavePlayer();
        SaveAndClose();
    }
}

bool EditPlayerCard::TransferSelectedTeam(int destination) {
    if (!CanSave() || playerIndex < 0 || destination < 0 || destination >= std::ssize(teams->AllTeams)) {
        return false;
    }
    // SavePlayer writes wherever the two indices point, so they are lent to the destination for
    // one call. Moving player 4 of club 2 to club 7 sets them to 7 and -1, which appends him
    // there; then 2 and 4 come back for the removal.
    const int source = std::exchange(teamIndex, destination);
    const int sourcePlayer = std::exchange(playerIndex, -1);
    SavePlayer();
    LoadAndSavingTeams::RedoValidTeamFlag(teams->AllTeams.at(destination));  // The source's follow with the save.
    teamIndex = source;
    playerIndex = sourcePlayer;
    // Removes him from the source, then commits that club and closes. His old index still holds
    // even when both clubs are the same, because the copy was appended at the end.
    ConfirmDeletePlayer();
    return true;
}

void EditPlayerCard::DeletePlayer() {
    Screens().ShowDialogPopUp("EDITOR_DELETE_PLAYER_TITLE", Translate("EDITOR_DELETE_PLAYER_TEXT", TypedName()),
                              WhileOpen([this] { ConfirmDeletePlayer(); }), {});
}

void EditPlayerCard::ConfirmDeletePlayer() {
    DbTeam& team = teams->AllTeams.at(teamIndex);
    if (playerIndex >= 0 && playerIndex < std::ssize(team.players)) {
        team.players.erase(team.players.begin() + playerIndex);
        team.wasEdited = true;
        SaveAndClose();
    }
}

void EditPlayerCard::SaveAndClose() {
    // The club is committed before onPlayerUpdate runs, so the callback finds the change in place;
    // onClose follows last, from Close.
    Store().CommitEditedTeam(&teams->AllTeams.at(teamIndex));
    RunIfSet(onPlayerUpdate);
    Close();
}

void EditPlayerCard::Close() {
    // A call on a form that is no longer open does nothing, which keeps onClose from running for
    // it.
    if (IsOpen()) {
        ZubView::Close();
        RunIfSet(onClose);
    }
}

void ScreenController::ShowEditPlayerCard(int teamIndex, int playerIndex, Action onClose, Action onUpdate) {
    ZubView::Open<EditPlayerCard>(teamIndex, playerIndex, std::move(onClose), std::move(onUpdate));
}
