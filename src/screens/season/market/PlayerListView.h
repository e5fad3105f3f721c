#pragma once

#include "model/player/ListOfPlayers.h"
#include "ui/ZubView.h"

class Player;
class Team;

/// One club's squad by position. Shown on behalf of another human club, the base club, it is a shop window: the
/// players the club sells carry their price, and a press buys one for the base club.
class PlayerListView : public ZubView {
public:
    enum class PlayerListViewMode { Normal, Sale };

    /// `basePlayer` is brought into view; the balance, bank and standings buttons show with `showMoreInfoButton`.
    /// Any pointer may be null but `team`.
    void Initialize(Team* team, Team* buyer, Player* player, bool showMoreInfoButton, Action onCloseAction);
    void ResetView() override;
    void BackPressed() override;

private:
    Row PlayerRow(Player* player);
    void PlayerPressed(Player* player);
    void StandingsPressed();

    Team* myTeam = nullptr;
    Team* baseTeam = nullptr;
    Player* basePlayer = nullptr;
    PlayerListViewMode viewMode = PlayerListViewMode::Normal;
    ListOfPlayers shownPlayers;  ///< The squad as it was when the screen opened, by position.
    Action onClose;
};
