#pragma once

#include "ui/ZubView.h"

class Player;
class Team;

/// The squad with the best offer for each player, who can be sold to that bidder or sent to auction. A club in debt
/// cannot leave before it has done one or the other.
class PlayerSellView : public ZubView {
public:
    void Initialize(Team* seller, bool inDebt, Action onClose);
    void ResetView() override;
    void BackPressed() override;

private:
    Row PlayerSellRow(Player* player);
    void PlayerPressed(Player* player);
    void SellToBestOffer(Player* player);
    void StartAuction(Player* player);
    void PlayerBought();

    Team* team = nullptr;
    bool mustSell = false;
    Action onCloseView;
};
