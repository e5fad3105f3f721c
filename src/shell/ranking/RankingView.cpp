/*
 * Shows either the global ranking or the result of a name search in one list, and gathers the
 * player's follows until he leaves. Initialize takes the saved ranking if it is fresh and
 * otherwise asks the server; LoadSuccess saves the reply, while LoadFailed falls back on the saved
 * ranking. FillList chooses which of the two lists is on view, and the rows read it through Shown
 * by index. BackPressed sends waiting follows before it closes, and Close runs the opener's
 * action.
 */
#include "shell/ranking/RankingView.h"

#include "services/LanguageController.h"
#include "services/ZubafonOptions.h"
#include "services/util/Texts.h"
#include "ui/ScreenController.h"
#include "ui/device/ShareScreenshot.h"

namespace {

constexpr const char* SHARE_TITLE = "Zubafon";
constexpr const char* SHARE_DESCRIPTION = "Ranking";

}  // namespace

void RankingView::Initialize(Opening how) {
    opening = std::move(how);
    // `isSharing` gets a value at once because ListResized reads it.
    Set({{"canFollow", !WorldRanking::UserCoachGuids().empty()},
         {"isSharing", false},
         {"zubafonTitle", SHARE_TITLE},
         {"SearchByName", [this] { SearchByName(); }},
         {"ReturnToGlobalRanking", [this] { FillList(true); }},
         {"ShareButton", [this] { ShareButton(); }},
         {"ListResized", [this](int rows) { ListResized(rows); }}});

    std::optional<SavedRanking> saved = SavedRanking::Read();
    if (saved && !opening.forceReload && !saved->IsExpired()) {
        globalRanking = std::move(saved->ranking);
        FillList(true);
        return;
    }
    // FillList makes the view visible, so SetVisible has to come after it; the other way round, a
    // view opened without the loading overlay would appear with an empty list.
    FillList(true);
    SetVisible(opening.showLoadingView);
    if (opening.showLoadingView) {
        Screens().ShowLoadingView("WAIT_RANKING_LOADING");
    }
    WorldRanking::GetServerRanking(
        routines, [this](std::vector<Get_Ranking> records) { LoadSuccess(std::move(records)); },
        [this] { LoadFailed(); });
}

void RankingView::LoadSuccess(std::vector<Get_Ranking> records) {
    // An empty reply counts as a failure, which also keeps it from overwriting the saved ranking.
    if (records.empty()) {
        return LoadFailed();
    }
    EndLoading();
    globalRanking = std::move(records);
    SavedRanking::Write(globalRanking);
    // The ranking is already stored and saved when the check runs, so turning it down closes the
    // view but keeps the data for the next opening.
    if (opening.checkBeforeShowing && !opening.checkBeforeShowing()) {
        BackPressed();
    } else {
        FillList(true);
    }
}

void RankingView::LoadFailed() {
    EndLoading();
    // Expiry is not tested here: an old ranking is preferred to none, even after a forced reload,
    // and the player gets no warning then.
    if (std::optional<SavedRanking> saved = SavedRanking::Read()) {
        globalRanking = std::move(saved->ranking);
        FillList(true);
        return;
    }
    if (opening.showWarningMessages) {
        Screens().ShowDialogPopUp("ERROR_NETWORK_FAILED", "ERROR_RETRIEVING_RANKING");
    }
    BackPressed();
}

void RankingView::EndLoading() const {
    if (opening.showLoadingView) {
        Screens().HideLoadingView();
    }
}

void RankingView::FillList(bool global) {
    viewingGlobalRanking = global;
    Set({{"viewingGlobalRanking", global}, {"lastSearch", lastSearch}});
    SetRows("coaches", Shown().size(), [this](int index) { return RankingRow(index); });
    SetVisible(true);
    ScrollToMarkedRows();
}

void RankingView::ListResized(int rows) {
    rows = std::max(rows, 1);
    // The new count is stored even while a picture is being shared, but the list does not scroll
    // until a later change of size.
    if (std::exchange(rowsInSight, rows) != rows && !Get<bool>("isSharing")) {
        ScrollToMarkedRows();
    }
}

/// To the first of the player's own and followed coaches, and as many of the next as fit in with him.
void RankingView::ScrollToMarkedRows() {
    std::optional<int> first;
    int last = 0;
    // Until a marked row is found, the difference is row - row = 0 and the search runs on. With 5
    // rows in sight and marked rows 10, 13 and 16, `first` becomes 10 and `last` 13; the loop
    // stops at row 15, as 15 - 10 is no longer below 5. With no marked row, the list goes to the
    // top.
    for (int row = 0; row < std::ssize(Shown()) && row - first.value_or(row) < rowsInSight; ++row) {
        if (WorldRanking::IsUserCoach(Shown()[row].coachGuid) || follows.IsFollowing(Shown()[row])) {
            first = first.value_or(row);
            last = row;
        }
    }
    GoToPosition("coaches", first.value_or(0), last);
}

Row RankingView::RankingRow(int index) {
    const Get_Ranking& coach = Shown().at(index);
    return {{"position", coach.rankingPosition == 0 ? "" : std::to_string(coach.rankingPosition)},
            {"coachName", coach.coachName},
            {"teamName", Util::IsAbsentText(coach.teamName) ? Translate("COACH_UNEMPLOYED") : coach.teamName},
            {"points", Util::AttendanceString(coach.points)},
            {"numberFollowers", WorldRanking::FollowersText(follows.NumFollowers(coach))},
            {"isFollowing", follows.IsFollowing(coach)},
            {"canFollow", FollowQueue::CanFollow(coach.coachGuid)},
            {"highlighted", ZubafonOptions::instance->playWorldRanking && WorldRanking::IsUserCoach(coach.coachGuid)},
            {"ToggleFollowing", [this, index] { ToggleFollowing(index); }}};
}

// Changes only the queue in `follows`; the server is told when the player leaves. The index refers
// to the list now shown.
void RankingView::ToggleFollowing(int index) {
    const Get_Ranking& coach = Shown().at(index);
    if (follows.IsFollowing(coach)) {
        follows.Unfollow(coach.coachGuid);
    } else {
        follows.Follow(coach.coachGuid);
    }
    RefreshRow("coaches", index);
}

void RankingView::SearchByName() {
    // From the global ranking, the last result comes back without a new request. The name is asked
    // for when a result is already on view or no search has yet found anyone.
    if (viewingGlobalRanking && !searchRanking.empty()) {
        FillList(false);
        return;
    }
    Screens().ShowDialogInputfieldPopUp("RANKING_SEARCH_FRIENDS_TITLE", "RANKING_SEARCH_FRIENDS_DESC",
                                        "RANKING_SEARCH_FRIENDS_HINT",
                                        WhileOpen([this](const std::string& name) { Search(name); }));
}

void RankingView::Search(const std::string& name) {
    const auto searchSuccess = [this, name](std::vector<Get_Ranking> records) {
        Screens().HideLoadingView();
        // A search that finds nobody leaves the earlier result and its name in place, so
        // `searchRanking` and `lastSearch` still match.
        if (records.empty()) {
            Screens().ShowDialogPopUp("RANKING_SEARCH_RESULT_EMPTY_TITLE", "RANKING_SEARCH_RESULT_EMPTY_DESC");
            return;
        }
        searchRanking = std::move(records);
        lastSearch = name;
        FillList(false);
    };
    const auto searchFailed = [] {
        Screens().HideLoadingView();
        Screens().ShowDialogPopUp("ERROR_NETWORK_FAILED", "RANKING_ERROR_SEARCH");
    };
    Screens().ShowLoadingView("WAIT_CONNECT_SERVER");
    WorldRanking::SearchByName(routines, name, searchSuccess, searchFailed);
}

void RankingView::ShareButton() {
    Set("isSharing", true);
    ShareScreenshot::Share(SHARE_TITLE, SHARE_DESCRIPTION, WhileOpen([this] { Set("isSharing", false); }));
}

void RankingView::BackPressed() {
    if (follows.IsEmpty()) {
        Close();
    } else {
        routines.Start(SendFollowsAndClose());
    }
}

Routine RankingView::SendFollowsAndClose() {
    Screens().ShowLoadingView("WAIT_CONNECT_SERVER");
    const bool allArrived = co_await follows.Send();
    Screens().HideLoadingView();
    if (allArrived) {
        Close();
    } else {
        // The first answer goes through BackPressed again, which retries the sending, or just
        // closes if nothing is waiting any more; the second closes without sending.
        Screens().ShowDialogPopUp("ERROR_NETWORK_FAILED", "RANKING_ERROR_SYNC_FOLLOWERS",
                                  WhileOpen([this] { BackPressed(); }), WhileOpen([this] { Close(); }));
    }
}

void RankingView::Close() {
    Destroy();
    // The action is taken out of `opening` before it runs, so a second Close cannot run it again.
    RunIfSet(std::exchange(opening.onClose, {}));
}

void ScreenController::ShowRankingView(bool showLoadingView, bool showWarningMessages, bool forceReload,
                                       std::function<bool()> checkBeforeShowing, Action onClose) {
    // Values are matched to Opening's fields by position; reordering its three bools would still
    // compile but swap their meanings.
    ZubView::Open<RankingView>(RankingView::Opening{showLoadingView, showWarningMessages, forceReload,
                                                    std::move(checkBeforeShowing), std::move(onClose)});
}
