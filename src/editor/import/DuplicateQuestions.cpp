// The duplicate cleaner's dialogs.

#include "editor/import/BackgroundWork.h"
#include "editor/import/DuplicateTeamsCleaner.h"
#include "editor/import/DuplicatesView.h"
#include "model/database/LoadAndSavingTeams.h"
#include "model/database/TeamsRecount.h"
#include "platform/Application.h"
#include "services/LanguageController.h"
#include "ui/ScreenController.h"
#include "ui/dialogs/LoadingView.h"

namespace {

using DuplicateTeamsCleaner::DuplicatePair;
using DuplicateTeamsCleaner::DuplicateSearch;
using Pairs = std::vector<DuplicatePair>;
using Summaries = std::vector<std::pair<DuplicateTeamsCleaner::ClubSummary, DuplicateTeamsCleaner::ClubSummary>>;

const std::string TITLE = "EDITOR_DUPLICATES_TITLE";
// A count and not a flag, since CheckAndAsk may start a second search while one is going: when the
// first of two ends, 1 is left and IsSearching stays true.
int searchesGoing = 0;

/// Merges on the frames behind a progress bar, which holds the merge: a view ends before the store, whose last save
/// then has the merge in it.
Routine MergeAndReport(ViewPointer<LoadingWithProgressView> view, Pairs pairs, Action onTeamsChanged) {
    LoadAndSavingTeams& store = *LoadAndSavingTeams::instance;
    co_await Until([&store] { return !store.IsMakingText(); });  // The clubs change in place.
    // Held from before the first merged pair until after SaveTeams below, across the waits in
    // between, during which the list is only half merged.
    std::shared_ptr<void> hold = store.HoldSaves();
    const std::shared_ptr<void> goingOn = Application::instance->KeepFramesRunning();
    int count = 0;
    {
        // The block ends the merge, with its index and its reference to the list, before the
        // recount starts on the same clubs. The count is copied out for that reason.
        DuplicateTeamsCleaner::DuplicateMerge merge(store.teams.AllTeams, std::move(pairs));
        co_await InSlices([&merge] { return merge.Step(BYTES_A_STEP); },
                          [&merge, view] {
                              if (view) {
                                  view->UpdateProgress(merge.PercentDone());
                              }
                          });
        count = merge.Count();
    }
    // The flags and counters are redone behind the progress bar too, before the save that holds them.
    TeamsRecount recount(store.teams, store.countries);
    co_await InSlices([&recount] { return recount.Step(); });
    Screens().ShowInfoPopUp(TITLE, Translate("EDITOR_DUPLICATES_REMOVED", count), onTeamsChanged);
    store.SaveTeams();  // Last, so that a failure's message comes to lie on top.
    hold.reset();
    view.Close();
}

void RemoveAndReport(const Pairs& pairs, const Action& onTeamsChanged) {
    const auto view = Screens().ShowLoadingWithProgressView("EDITOR_DUPLICATES_MERGING");
    view->routines.Start(MergeAndReport(view, pairs, onTeamsChanged));
}

// Asks about one pair and leaves the rest to the answer, which calls this again with the next
// index. With pairs A, B, C and the answers yes, no, yes, `accepted` grows to {A}, stays {A}, then
// becomes {A, C}; at index 3 these two are merged in one go. Nothing is merged before the last
// answer.
void AskPair(const Pairs& pairs, const Summaries& summaries, std::size_t index, const Pairs& accepted,
             const Action& onTeamsChanged) {
    if (index == pairs.size()) {
        if (!accepted.empty()) {
            RemoveAndReport(accepted, onTeamsChanged);
        }
        return;
    }
    Pairs withThisPair = accepted;
    withThisPair.push_back(pairs[index]);
    // Both answers capture by value: they run after this call has returned, when its reference
    // parameters may be gone.
    const auto accept = [=] { AskPair(pairs, summaries, index + 1, withThisPair, onTeamsChanged); };
    const auto decline = [=] {
        // Stored at once, so a refusal lasts even if the later questions are never answered.
        DuplicateTeamsCleaner::Decline({pairs[index]});
        AskPair(pairs, summaries, index + 1, accepted, onTeamsChanged);
    };
    const auto& [kept, removed] = summaries[index];
    Screens().ShowDialogPopUp(TITLE, Translate("EDITOR_DUPLICATES_PAIR_QUESTION", PairDescription(kept, removed)),
                              accept, decline);
}

// Follows a no to the whole list. A no here as well declines every pair found.
void AskChooseOneByOne(const DuplicatesView::Found& found, const Action& onTeamsChanged) {
    Screens().ShowDialogPopUp(
        TITLE, "EDITOR_DUPLICATES_ONE_BY_ONE", [=] { AskPair(found->pairs, found->summaries, 0, {}, onTeamsChanged); },
        [=] { DuplicateTeamsCleaner::Decline(found->pairs); });
}

/// Looks for the pairs a slice at a time beside what the player does, and then asks.
Routine SearchAndAsk(bool includeDeclined, Action onTeamsChanged, bool showWhenNoneFound) {
    LoadAndSavingTeams& store = *LoadAndSavingTeams::instance;
    // Shared, because the view's rows and both answers still read the pairs after this routine has
    // ended.
    const auto search = std::make_shared<DuplicateSearch>(store.teams, includeDeclined);
    ++searchesGoing;
    // A shared_ptr runs its deleter even for a null pointer, so the count goes down however the
    // routine ends: by co_return, at its end or by an exception.
    const std::shared_ptr<void> going(nullptr, [](void*) { --searchesGoing; });
    // The search's Step is true when it is done, while DuplicateMerge::Step is true when there is
    // more to do. InSlices goes on while it gets true, hence the negation.
    co_await InSlices([&search] { return !search->Step(BYTES_A_STEP); });
    if (search->pairs.empty()) {
        if (showWhenNoneFound) {
            Screens().ShowInfoPopUp(TITLE, std::string("EDITOR_DUPLICATES_NONE"));
        }
        co_return;
    }
    const DuplicatesView::Found found = search;
    ZubView::Open<DuplicatesView>(
        Translate("EDITOR_DUPLICATES_TEXT", found->pairs.size()), found,
        [found, onTeamsChanged] { RemoveAndReport(found->pairs, onTeamsChanged); },
        [found, onTeamsChanged] { AskChooseOneByOne(found, onTeamsChanged); });
}

}  // namespace

void DuplicateTeamsCleaner::CheckAndAsk(bool includeDeclined, Action onTeamsChanged, bool showWhenNoneFound) {
    // Without a store there is nothing to search. With one, the routine is started among the
    // store's own, since the search keeps a reference to the store's clubs.
    if (LoadAndSavingTeams::instance) {
        LoadAndSavingTeams::instance->routines.Start(
            SearchAndAsk(includeDeclined, std::move(onTeamsChanged), showWhenNoneFound));
    }
}

bool DuplicateTeamsCleaner::IsSearching() {
    return searchesGoing > 0;
}
