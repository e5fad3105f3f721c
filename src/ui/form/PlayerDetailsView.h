#pragma once

#include "platform/Signal.h"
#include "ui/form/ParametersView.h"

class Player;

/// One player in the generic form: who he is, what he costs, how fit he is and what he has done. For a coach's own
/// player it also offers what can be done with him; the opener does it and then calls ReInitialize.
class PlayerDetailsView : public ParametersView {
public:
    using ReturnAction = PlayerDetailsReturnAction;

    void Initialize(Player* player, ScreenController::PlayerDetailsAction returnAction, bool canEdit);
    /// Shows another player, or the same one after a change.
    void ReInitialize(Player* player);

    void BackPressed() override;

private:
    void OnPreviousPressed() override { Raise(ReturnAction::Previous); }
    void OnNextPressed() override { Raise(ReturnAction::Next); }
    void Raise(ReturnAction action);

    void AddFinancialData();
    void AddCondition(const char* label, int matches, std::string icon, std::string textPrefix, ReturnAction cure);
    void OfferRewardedAd(const std::string& textPrefix, ReturnAction cure);

    Player* myPlayer = nullptr;
    ScreenController::PlayerDetailsAction onReturnAction;
    bool canEdit = false;
    Subscription adLoaded;
};
