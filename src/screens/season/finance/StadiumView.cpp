/*
 * Shows the ground's seats, the price of the next block and the club's money, and sells one block
 * for each confirmed press. Initialize stores the club first, since UpdateView and the button's
 * handler both read it. A purchase ends in UpdateView, so the figures and the button follow the
 * new state.
 */
#include "screens/season/finance/StadiumView.h"

#include "model/club/Team.h"
#include "services/LanguageController.h"
#include "services/util/Texts.h"
#include "ui/ClubPictures.h"
#include "ui/ScreenController.h"

void StadiumView::Initialize(Team* club, Action onClose) {
    team = club;
    onCloseView = std::move(onClose);
    Set({{"logo", DrawLogoOnImage(team)}, {"teamName", team->Name()}, {"OnBuySeatsPressed", [this] {
                                                                           OnBuySeatsPressed();
                                                                       }}});
    UpdateView();
}

void StadiumView::UpdateView() {
    const Stadium& stadium = team->stadium;
    const bool mayBuild = stadium.MayIncreaseNumberSeats();
    Set({{"seats", Util::AttendanceString(stadium.NumberSeats())},
         {"seatCostHeader", mayBuild ? Translate("STADIUM_SEATCOST", Util::AttendanceString(STADIUM_SEATS_BLOCK_SIZE))
                                     : Translate("STADIUM_FULL")},
         {"seatCost", mayBuild ? Util::MoneyString(stadium.GetNewBenchPrice()) : ""},
         {"money", Util::MoneyString(team->Money())},
         {"canBuy", team->CanBuyStadiumSeats()}});
}

void StadiumView::OnBuySeatsPressed() {
    if (!team->CanBuyStadiumSeats()) {
        return;
    }
    // The purchase is checked again in the answer, which comes later than the check above: the
    // club's money or its ground may have changed in between.
    Screens().ShowDialogPopUp("STADIUM_TITLE", "STADIUM_CONFIRMBUY", WhileOpen([this] {
                                  if (team->CanBuyStadiumSeats()) {
                                      team->BuyStadiumSeats();
                                      UpdateView();
                                  }
                              }),
                              {});
}

void StadiumView::BackPressed() {
    // Copied to a local before Close, so that running it afterwards does not depend on a member of
    // a view that has closed.
    const Action onClose = onCloseView;
    Close();
    RunIfSet(onClose);
}

void ScreenController::ShowStadiumView(Team* team, Action onCloseView) {
    ZubView::Open<StadiumView>(team, std::move(onCloseView));
}
