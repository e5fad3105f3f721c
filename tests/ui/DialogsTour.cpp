/*
 * Walks the interface through its pop-ups, loading views, control samples and sale dialog, and
 * calls Shoot once each is on show. Views are opened through Screens() or ZubView::Open and then
 * driven through the fixture's game. The dialogs share a single run, so their order counts: a view
 * left open would still be there when the next one is pictured.
 */
#include "driver/Tour.h"
#include "model/world/World.h"
#include "model/world/WorldObjects.h"
#include "ui/KitSample.h"
#include "ui/ScreenController.h"
#include "ui/dialogs/DialogPopUpView.h"
#include "ui/dialogs/LoadingView.h"
#include "ui/dialogs/MsgDlgView.h"

TEST_F(Tour, Dialogs) {
    Screens().ShowInfoPopUp("GEN_SELECT_ONE_OPTION");
    Shoot("info");
    game.Back();
    Screens().ShowDialogPopUp("Bank loan", "Borrow € 4,000,000? The bank charges € 40,000 of interest each round.", {},
                              {});
    Shoot("question");
    game.Back();
    Screens().ShowDialogPopUpCheckBox("Zubafon", "Leave the game?", "Always ask before leaving", {}, {},
                                      std::make_shared<BooleanObj>(true));
    Shoot("checkbox");
    game.Back();
    Screens().ShowThreeDialogPopUp("Leave career", "Save before you leave?", {}, {}, {});
    Shoot("three");
    game.Back();
    Screens().ShowThreeDialogPopUpWithMoreInfo("Advertising", "May the clips be chosen to suit you?", {}, {}, {});
    Shoot("moreinfo");
    // This dialog is left through its own button and not through Back, so the button has to be in
    // reach for the rest of the run to go on.
    game.Press("noButton");
    Screens().ShowDialogInputfieldPopUp("Find a coach", "Type all or part of the name.", "Coach's name", {});
    Shoot();
    game.Back();
    Screens().ShowDialogSelectionPopUp("Bruno Falcato", {"Sell to Serralva for € 1,240,000", "Put him up for auction"},
                                       {});
    game.Press("options/0");
    Shoot();
    game.Back();
    ZubView::Open<MsgDlgImgView>(MsgDlgType::YesNo, "An invitation",
                                 "Ana Ribeiro, Serralva of Division 1 want you as their coach. Do you accept?",
                                 "mark_email_unread", Sound::None, nullptr,
                                 std::vector<DlgViewButtonInfo>{{"Squad", "Team", MsgDlgReturn::Custom1, false}});
    Shoot();
    game.Press("ButtonNo");

    std::string rules;
    for (int i = 0; i < 9; ++i) {
        rules +=
            "A club that finishes in the last places of its division goes down, and the best clubs of the division "
            "below take its place.\n\n";
    }
    Screens().ShowScrollableTextView("Promotion and relegation", rules);
    Shoot();
    // The rules are still open at this point, so the toast is pictured over them; the Back below
    // comes only after that.
    Screens().ShowToastMessage("The career has been saved under the name Valdouro 2026.");
    ShootAs("ToastMessage");
    game.Back();
    game.PassSeconds(5);

    Screens().ShowLoadingView("");
    Shoot();
    Screens().HideLoadingView();
    // The call hands back the new view, so its progress can be set to 42.4 before the picture is
    // taken.
    Screens().ShowLoadingWithProgressView("Comparing clubs…", true)->UpdateProgress(42.4F);
    Shoot();
}

TEST_F(Tour, Kit) {
    // KitSample starts on tab 0, so the first picture needs no press.
    ZubView::Open<KitSample>();
    Shoot("table");
    game.Press("tabs/1");
    Shoot("sections");
    game.Press("tabs/2");
    Shoot("form");
    game.Press("tabs/3");
    Shoot("empty");
}

TEST_F(Tour, SellType) {
    Team* club = game.PrepareCareer();
    Player* player = club->players.At(5);
    // The offer is set by hand, club and sum, so the dialog has a bid to show without any days
    // being played.
    player->SetBestOfferTeam(World::instance->allTeams.At(3));
    player->bestOfferValue = 1'240'000;
    Screens().ShowDialogPlayerSellTypePopUp(player, {}, true);
    Shoot("forcedsale");
}
