#pragma once

#include <string>

#include "model/GameConstants.h"
#include "model/player/ListOfPlayers.h"
#include "ui/ZubView.h"

class Coach;
class Player;

/// The transfer market of the whole world for a human coach: a search form, then the players it finds with their
/// prices, sorted as he likes. A press on one buys him for the coach's club. The coach keeps the search he ran last.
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

    /// What the form shows of the choices that it keeps in the coach only when he searches.
    struct Form {
        std::string playerName;
        bool starPlayer = false;
        bool sameNationality = false;
        int minSkill = PLAYER_SKILL_MIN;
        int maxSkill = PLAYER_SKILL_MAX;
    };

    Coach* coach = nullptr;
    Form form;
    ListOfPlayers playersFound;  ///< The last search's result, in the order shown.
    bool hasSearched = false;
    Action onCloseView;
};
