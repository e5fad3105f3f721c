#pragma once

#include <string>
#include <vector>

#include "online/FollowQueue.h"
#include "ui/ZubView.h"

/// The world ranking of human coaches, from the cache while that is fresh and else from the server. The player can
/// search it, share a picture of it and follow other coaches; the server hears of those follows when he leaves.
class RankingView : public ZubView {
public:
    struct Opening {
        bool showLoadingView = true;  ///< Without it the screen stays out of sight until it has a ranking.
        bool showWarningMessages = true;
        bool forceReload = false;
        std::function<bool()> checkBeforeShowing;  ///< May turn down a ranking that has just arrived.
        Action onClose;
    };

    void Initialize(Opening how);

    void BackPressed() override;
    void Close() override;

private:
    void LoadSuccess(std::vector<Get_Ranking> records);
    void LoadFailed();
    void EndLoading() const;

    void FillList(bool global);
    void ListResized(int rows);
    void ScrollToMarkedRows();
    Row RankingRow(int index);
    void ToggleFollowing(int index);
    const std::vector<Get_Ranking>& Shown() const { return viewingGlobalRanking ? globalRanking : searchRanking; }

    void SearchByName();
    void Search(const std::string& name);
    void ShareButton();
    Routine SendFollowsAndClose();

    Opening opening;
    std::vector<Get_Ranking> globalRanking;
    std::vector<Get_Ranking> searchRanking;
    FollowQueue follows{globalRanking};
    std::string lastSearch;  ///< The name that `searchRanking` was found by.
    bool viewingGlobalRanking = true;
    int rowsInSight = 1;  ///< Rows the list has room for, the last one perhaps in part; its template tells.
};
