/*
 * Runs one player's auction as a coroutine that halts at each human bidder and goes on when a
 * button answers. RunAuction asks through AskForAmount and suspends; OkPressed or CancelPressed
 * then store the answer in hasBid and set viewStatus back to Running, which lets it resume. One
 * slider serves both the seller's base price and the bids, with playerBaseValue as its lower end
 * throughout. An unforced human sale first waits in SellingPlayer for OK, while the others start
 * the auction from Initialize.
 */
#include "screens/season/market/AuctionView.h"

#include "model/club/Team.h"
#include "model/coach/Coach.h"
#include "model/market/Auction.h"
#include "model/player/Player.h"
#include "model/world/Country.h"
#include "platform/Enums.h"
#include "services/LanguageController.h"
#include "services/util/Texts.h"
#include "ui/ClubPictures.h"
#include "ui/ScreenController.h"
#include "ui/players/PlayerRows.h"

namespace {

Row BidderCard(const Team* team) {
    return {{"logo", DrawLogoOnImage(team)},
            {"name", team->Name()},
            {"coach", team->MyCoach() ? team->MyCoach()->Name() : ""},
            {"money", Util::MoneyString(team->Money())}};
}

}  // namespace

void AuctionView::Initialize(Player* offered, std::int64_t baseValue, bool humanSellingPlayer, bool forced,
                             Action onClose) {
    player = offered;
    playerBaseValue = baseValue;
    forcedSell = forced;
    onCloseView = std::move(onClose);
    Set({{"bidder", BidderCard(player->MyTeam())},
         {"information", ""},
         {"buyerLogo", ""},
         {"PickAmount", [this](std::int64_t picked) { PickAmount(picked); }},
         {"OkPressed", [this] { OkPressed(); }},
         {"CancelPressed", [this] { CancelPressed(); }}});
    ShowPlayer();
    // Called in every case, even when no price will be asked: RunAuction then replaces the status
    // with Running.
    AskForAmount(ViewStatus::SellingPlayer, Auction::MaxBaseValue(player));
    if (forcedSell || !humanSellingPlayer) {
        routines.Start(RunAuction());
    }
}

void AuctionView::ShowPlayer() {
    Set({{"sellerLogo", DrawLogoOnImage(player->MyTeam())},
         {"seller", player->MyTeam()->Name()},
         {"player", PlayerRow(player)},
         {"country", player->country->GetName()},
         {"goals", player->playerSeason.TotalGoalsInSeason()},
         {"newSalary", Util::MoneyString(player->MyFairSalary())},
         {"basePrice", Util::MoneyString(playerBaseValue)}});
}

void AuctionView::SetStatus(ViewStatus status) {
    viewStatus = status;
    Set("status", EnumName(status));
    if (status != ViewStatus::Running) {
        ShowNewFace();  // Another club's question, or the result, where the last answer was pressed.
    }
}

void AuctionView::AskForAmount(ViewStatus status, std::int64_t highest) {
    SetStatus(status);
    // A bidder's money may be less than the base price. Raising the upper end keeps the range from
    // turning round, which std::clamp in PickAmount needs: with a base of 500 and 300 in hand,
    // both ends are 500.
    highestAmount = std::max(highest, playerBaseValue);
    Set({{"lowest", playerBaseValue},
         {"highest", highestAmount},
         {"lowestText", Util::MoneyString(playerBaseValue)},
         {"highestText", Util::MoneyString(highestAmount)}});
    // The slider starts at its lowest point, so OK without touching it answers with the base
    // price.
    PickAmount(playerBaseValue);
}

void AuctionView::PickAmount(std::int64_t picked) {
    amount = std::clamp(picked, playerBaseValue, highestAmount);
    Set({{"amount", amount}, {"amountText", Util::MoneyString(amount)}});
}

Routine AuctionView::RunAuction() {
    SetStatus(ViewStatus::Running);
    Auction auction(player, playerBaseValue, forcedSell);
    while (Team* proposingTeam = auction.NextHumanBidder()) {
        Set("bidder", BidderCard(proposingTeam));
        AskForAmount(ViewStatus::WaitingProposal, proposingTeam->Money());
        // Suspends until an answer sets the status back to Running. hasBid and amount must be read
        // straight after, since the next question resets the amount.
        co_await Until([this] { return viewStatus == ViewStatus::Running; });
        if (hasBid) {
            auction.Bid(proposingTeam, amount);
        }
    }
    if (auction.Finish()) {
        const Team* buyer = auction.BestOfferTeam();
        Set({{"information", Translate("PLAYER_SOLD_TEAM", buyer->Name(), Util::MoneyString(auction.BestOfferValue()))},
             {"buyerLogo", DrawLogoOnImage(buyer)}});
    } else {
        Set("information", Translate("PLAYER_NO_PROPOSALS", player->Name()));
    }
    // Set last, so that OK is taken as the end of the screen only when the result is already
    // filled in.
    SetStatus(ViewStatus::PlayerSold);
}

void AuctionView::OkPressed() {
    switch (viewStatus) {
        case ViewStatus::SellingPlayer:
            // The price must be stored before the auction starts, because RunAuction builds the
            // Auction from it and the slider's amount is then reused for bids.
            playerBaseValue = amount;
            ShowPlayer();
            routines.Start(RunAuction());
            break;
        case ViewStatus::WaitingProposal:
            hasBid = true;
            SetStatus(ViewStatus::Running);
            break;
        case ViewStatus::PlayerSold:
            Finish();
            RunIfSet(onCloseView);
            break;
        case ViewStatus::Running:
            break;
    }
}

void AuctionView::CancelPressed() {
    if (viewStatus == ViewStatus::WaitingProposal) {
        hasBid = false;
        SetStatus(ViewStatus::Running);
    } else if (viewStatus == ViewStatus::SellingPlayer) {
        // Withdrawing the player closes the screen without running onCloseView, which is kept for
        // an auction that has reached its result.
        Finish();
    }
}

// Back means OK on the result and Cancel elsewhere. For a bidder it is therefore a pass, and while
// the auction is Running it does nothing.
void AuctionView::BackPressed() {
    if (viewStatus == ViewStatus::PlayerSold) {
        OkPressed();
    } else {
        CancelPressed();
    }
}

void AuctionView::Finish() {
    isDone = true;
    Close();
}

Routine ScreenController::ShowAuctionView(Player* player, std::int64_t baseValue, bool humanSellingPlayer,
                                          bool forcedSell, Action onCloseView) {
    HideLoadingView();
    const auto view = ZubView::Open<AuctionView>(player, baseValue, humanSellingPlayer, forcedSell, onCloseView);
    // The routine ends when the view closes or isDone is set, so a caller awaiting it goes on
    // after a withdrawal as well as after a result.
    co_await view->UntilClosedOr([view] { return view->isDone; });
}
