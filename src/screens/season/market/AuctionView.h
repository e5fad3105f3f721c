#pragma once

#include <cstdint>

#include "ui/ZubView.h"

class Player;
class Team;

/// One player under the hammer. A human seller names the base price, every human club that can afford it makes one
/// sealed bid or passes, and the screen tells who has bought him.
class AuctionView : public ZubView {
public:
    enum class ViewStatus { SellingPlayer, WaitingProposal, Running, PlayerSold };

    /// In a forced sale the seller names no price. `onClose` runs once the result has been read.
    void Initialize(Player* offered, std::int64_t baseValue, bool humanSellingPlayer, bool forced, Action onClose);
    void BackPressed() override;

    bool isDone = false;

private:
    void ShowPlayer();
    void SetStatus(ViewStatus status);
    void AskForAmount(ViewStatus status, std::int64_t highest);
    void PickAmount(std::int64_t picked);
    Routine RunAuction();
    void OkPressed();
    void CancelPressed();
    void Finish();

    Player* player = nullptr;
    std::int64_t playerBaseValue = 0;
    bool forcedSell = false;
    Action onCloseView;
    ViewStatus viewStatus = ViewStatus::Running;
    std::int64_t amount = 0;  ///< On the slider: the base price being set, or a bid.
    std::int64_t highestAmount = 0;
    bool hasBid = false;  ///< The answer of the club last asked.
};
