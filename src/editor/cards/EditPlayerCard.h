#pragma once

#include <optional>
#include <string>

#include "model/player/PlayerEnums.h"
#include "ui/ZubView.h"

struct DbPlayer;
struct DbTeams;

/// The form in which the player adds a footballer to one of his clubs, changes or deletes one, or moves him to
/// another club. Whatever he confirms is saved to the teams database at once.
class EditPlayerCard : public ZubView {
public:
    /// `playerIndex` -1 adds a player to the club at `teamIndex`.
    void Initialize(int teamIndex, int playerIndex, Action onClose, Action onPlayerUpdate);
    /// The chooser's answer: the nationality, -1 for none.
    void SelectedCountry(int countryIndex);
    /// The name as typed.
    std::string TypedName() const;
    /// Moves the player as the form shows him to the club at `teamIndex`, saves and closes. False, with nothing
    /// changed, when the form could not be confirmed as it stands.
    bool TransferSelectedTeam(int teamIndex);

    void ResetView() override;
    void Close() override;

private:
    void ShowChoices();
    void ChangePosition(int position);
    void ChangeBeheviour(int behaviour);
    void ChangeCountry();
    void TransferPlayer();
    bool CanSave() const;
    void CheckValidChoices();
    void ConfirmChanges();
    void SavePlayer();
    void DeletePlayer();
    void ConfirmDeletePlayer();
    void SaveAndClose();

    DbTeams* teams = nullptr;  ///< The database the editor works on.
    int teamIndex = -1;
    int playerIndex = -1;  ///< In the club's squad; -1 for a new player.
    std::optional<PlayerPosition> positionIndex;
    std::optional<PlayerBehaviour> behaviourIndex;
    int countryIndex = -1;  ///< His nationality.
    Action onClose;
    Action onPlayerUpdate;
};
