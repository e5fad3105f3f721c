#pragma once

#include "model/player/ListOfPlayers.h"
#include "ui/ZubView.h"

class Coach;
class Player;

/// The transfer market of the whole world for a human coach: a search form, then the players it finds with their
/// prices, sorted as he likes. A press on one buys him for the coach's club. The search is kept in the coach.
class PlayerBuyView : public ZubView {
public:
    void Initialize(Coach* searcher, Action onClose);
    void ResetView() override;
    void BackPressed() override;

private:
    PlayerSearchOptions& Options() const;
    void FillSearchForm();
    void FillSortHeader();
    void PositionPressed();
    void BehaviourPressed();
    void OnMinSkillValueChange(int value);
    void OnMaxSkillValueChange(int value);
    void ApplySearch();
    void SearchPressed();
    void RefreshPlayerList();
    void SortBy(PlayerSearchOptions::PlayerSearchSortCriteria criteria);
    void OnSortFieldAllOptions();
    void PlayerPressed(Player* player);

    Coach* coach = nullptr;
    ListOfPlayers playersFound;  ///< The last search's result, in the order shown.
    bool hasSearched = false;
    Action onCloseView;
};
