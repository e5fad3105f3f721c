// What a coach is confronted with when his hub opens. The pop-ups open at once, each on top of the one before.

#include "engine/DataManager.h"
#include "model/market/SquadTroubles.h"
#include "model/world/WorldObjects.h"
#include "online/CoachPoints.h"
#include "online/ZubafonUrlManager.h"
#include "screens/matchday/hub/TeamMainView.h"
#include "services/LanguageController.h"
#include "services/ZubafonOptions.h"
#include "services/util/Texts.h"
#include "ui/ScreenController.h"

namespace {

constexpr int MATCH_DAYS_BEFORE_SAVE_SUGGESTION = 10;

}  // namespace

// Puts the ranking before the hub's events after a new or loaded game, if the player takes part
// and is online. `open` is then handed to the ranking view; in other cases it runs at once, so the
// events do not depend on the ranking.
void TeamMainView::ShowRankingAndOpen() {
    const DataManager& data = *DataManager::instance;
    const Action open = WhileOpen([this] { routines.Start(OpenAndRunEvents()); });
    CoachPoints::instance->UpdateCoachPointsInServer(false, false, false);
    if ((data.isNewGame || data.isLoadedGame) && ZubafonOptions::instance->playWorldRanking &&
        ZubafonUrlManager::IsOnline()) {
        // The closure asks a `ViewPointer` and not a bare `this`, as it may be called when the hub
        // is gone.
        const ViewPointer<TeamMainView> hub(this);
        Screens().ShowRankingView(true, false, false, [hub] { return static_cast<bool>(hub); }, open);
    } else {
        open();
    }
}

Routine TeamMainView::OpenAndRunEvents() {
    // Before any input: a coach who is quick on the Match button must not slip past his club's troubles.
    co_await NextFrame();
    // Loading a game brings no new salary demand or sponsorship payment; only the save suggestion
    // can follow.
    if (!DataManager::instance->isLoadedGame) {
        myTeam->players.Shuffle();
        // A club that must sell a player is spared a salary demand on the same visit.
        if (!CheckTeamFinance()) {
            CheckPlayerSalaries();
        }
        CheckSponsorship();
    }
    // Opened last and so on top: if several pop-ups come together, the coach meets this one first.
    SuggestSave();
}

// Answers whether the coach was told to sell, which keeps `CheckPlayerSalaries` from running.
bool TeamMainView::CheckTeamFinance() {
    if (!MustSellPlayer(*myTeam)) {
        return false;
    }
    Screens().ShowInfoPopUp(Translate("FINANCE_MUSTSELLPLAYER", myTeam->MyCoach()->Name(), myTeam->Name()),
                            WhileOpen([this] { Screens().ShowPlayerSellView(myTeam, true, ThenResetView()); }));
    return true;
}

void TeamMainView::CheckPlayerSalaries() {
    const std::optional<SalaryDemand> demand = FindSalaryDemand(*myTeam);
    if (!demand) {
        return;
    }
    // Refusing leads to a sale, so the coach gets a choice only if the player can be sold.
    if (myTeam->CanSellPlayer(demand->player) != SellPlayer::OK) {
        ForceRaisePlayerSalary(*demand);
        return;
    }
    Screens().ShowDialogPopUp("TEAM_SALARYRAISE", DemandText("FINANCE_SALARYRAISE", *demand), ThenGrant(*demand),
                              WhileOpen([this, demand] { PlayerRaiseRefused(*demand); }));
}

// The text behind `key` receives four values in this order: coach, description of the player,
// present salary, demanded salary.
std::string TeamMainView::DemandText(const char* key, const SalaryDemand& demand) const {
    const Player& player = *demand.player;
    return Translate(key, myTeam->MyCoach()->Name(),
                     Translate("FINANCE_SALARYPLAYERDESC", player.Name(), player.PositionDesc(), player.skill,
                               player.BehaviourDesc()),
                     Util::MoneyString(player.Salary()), Util::MoneyString(demand.salary));
}

// Changes nothing itself but returns the action for a pop-up. The demand is copied, because the
// answer comes after the caller has returned.
Action TeamMainView::ThenGrant(const SalaryDemand& demand) {
    return WhileOpen([this, demand] {
        demand.player->SetSalary(demand.salary);
        ResetView();
    });
}

void TeamMainView::ForceRaisePlayerSalary(const SalaryDemand& demand) {
    Screens().ShowInfoPopUp("TEAM_SALARYRAISE", DemandText("FINANCE_SALARYRAISEMUSTACCEPT", demand), ThenGrant(demand));
}

// Without an offer the player goes to auction after a notice; with one, the coach chooses between
// that offer and an auction.
void TeamMainView::PlayerRaiseRefused(const SalaryDemand& demand) {
    if (demand.player->BestOfferTeam() == nullptr) {
        Screens().ShowInfoPopUp("PLAYER_MUST_SELL_AUCTION",
                                WhileOpen([this, demand] { AuctionUnhappyPlayer(demand); }));
        return;
    }
    selectedPlayer = demand.player;
    // Any option other than the best offer means the auction.
    const auto sell = [this, demand](int option) {
        option == SELL_OPTION_BEST_OFFER ? SellDirectly(demand.player, "FINANCE_SALARYRAISEPLAYERSOLD")
                                         : AuctionUnhappyPlayer(demand);
    };
    Screens().ShowDialogPlayerSellTypePopUp(demand.player, WhileOpen(sell), true);
}

void TeamMainView::AuctionUnhappyPlayer(const SalaryDemand& demand) {
    // Asked again, because pop-ups have been answered since `CheckPlayerSalaries` and the squad
    // may have changed meanwhile.
    if (myTeam->CanSellPlayer(demand.player) != SellPlayer::OK) {
        ForceRaisePlayerSalary(demand);
        return;
    }
    // If `CanSellPlayer` still answers OK after the auction, the player is taken to be unsold and
    // gets his raise after all.
    const auto auctionEnded = [this, demand] {
        ResetView();
        if (myTeam->CanSellPlayer(demand.player) == SellPlayer::OK) {
            ForceRaisePlayerSalary(demand);
        }
    };
    routines.Start(Screens().ShowAuctionView(demand.player, 0, true, true, WhileOpen(auctionEnded)));
}

void TeamMainView::CheckSponsorship() {
    if (myTeam->GetSponsorshipValue() > 0) {
        // The money is paid here, before the pop-up opens, so the message only reports it. The
        // view is refreshed to show the new balance behind it.
        const std::string amount = Util::MoneyString(myTeam->PaySponsorship());
        RefreshView();
        Screens().ShowDialogPopUp("TEAM_SPONSORSHIP_TITLE", Translate("TEAM_SPONSORSHIP_DESC", amount));
    }
}

void TeamMainView::SuggestSave() {
    DataManager& data = *DataManager::instance;
    // Counts from the last suggestion. After one at 10 matches, 19 - 10 = 9 stays quiet and 20 -
    // 10 = 10 suggests again.
    if (data.matchesWithoutSaving - data.matchesAtSaveSuggestion >= MATCH_DAYS_BEFORE_SAVE_SUGGESTION) {
        // Noted before the coach answers, so declining also puts off the next suggestion.
        data.matchesAtSaveSuggestion = data.matchesWithoutSaving;
        Screens().ShowDialogPopUp("SAVELOAD_TITLESAVE", "SAVE_SUGGESTMSG",
                                  [] { Screens().ShowSaveLoadView(true, {}, {}); }, {});
    }
}
