/*
 * Fills the generic form with one player's data and reports what the user wants done with him.
 * ReInitialize clears and rebuilds the list it shares with the base class, then has the base show
 * it. The view does not change the player itself: buttons, paging and leaving go through Raise to
 * the opener's action, which receives the view so that it can refresh it. Cures take a detour
 * through a rewarded ad, and the request is raised when the reward arrives.
 */
#include "ui/form/PlayerDetailsView.h"

#include "model/club/Team.h"
#include "model/player/Player.h"
#include "model/world/Country.h"
#include "online/AdsManager.h"
#include "services/LanguageController.h"
#include "services/util/Texts.h"
#include "ui/ClubPictures.h"
#include "ui/PlayerIcons.h"
#include "ui/players/PlayerRows.h"

namespace {

constexpr const char* TITLE = "PLAYER_DETAILS_TITLE";

bool IsAdAvailable() {
    return AdsManager::instance->AreAdsInitialized() && AdsManager::instance->IsRewardedAdAvailable();
}

}  // namespace

void PlayerDetailsView::Initialize(Player* player, ScreenController::PlayerDetailsAction returnAction, bool editable) {
    onReturnAction = std::move(returnAction);
    canEdit = editable;
    // The base starts with an empty list, since ReInitialize fills it afterwards. No save action
    // is passed, so leaving the form saves nothing.
    ParametersView::Initialize(TITLE, std::make_shared<ListOfParameters>(), {}, GridViewMode::Reduced, false);
    // This has to follow the base Initialize, which sets pages to false.
    Set("pages", canEdit);
    if (canEdit) {
        // The cures become possible again as soon as the next video has loaded.
        adLoaded = AdsManager::instance->rewardedAdLoaded.Subscribe(WhileOpen([this] { ReInitialize(myPlayer); }));
    }
    ReInitialize(player);
}

void PlayerDetailsView::ReInitialize(Player* player) {
    // Set first, because the helpers below and the callbacks work on myPlayer and not on the
    // argument.
    myPlayer = player;
    ListOfParameters& form = *allParameters;
    form.Clear();
    form.StartSection("GEN_PLAYER");
    form.RegisterReadOnlyParameter("GEN_NAME", player->GetName());
    form.RegisterReadOnlyParameter("GEN_POSITION", player->PositionDesc());
    form.RegisterReadOnlyParameter("GEN_SKILL", player->skill);
    form.RegisterReadOnlyParameter("GEN_NATIONALITY", player->country ? player->country->GetName() : "");
    form.RegisterReadOnlyParameter("GEN_BEHAVIOUR", player->BehaviourDesc());
    AddFinancialData();
    form.StartSection("PLAYER_CONDITION");
    AddCondition("PLAYER_INJURED", player->Injured(), GetHealInjuryIcon(), "VIDEO_HEAL_INJURY", ReturnAction::Heal);
    AddCondition("PLAYER_SUSPENDED", player->Suspended(), GetRemoveRedCardIcon(), "VIDEO_REMOVE_SUSPENSION",
                 ReturnAction::RemoveSuspension);
    form.StartSection("GEN_SEASON");
    form.RegisterReadOnlyParameter("GEN_GOALS", player->playerSeason.TotalGoalsInSeason());
    form.StartSection("PLAYER_TITLE_HISTORY");
    form.RegisterReadOnlyParameter("GEN_MATCHES", player->history.matchesPlayed);
    form.RegisterReadOnlyParameter("GEN_GOALS", player->history.goalsScored);
    form.RegisterReadOnlyParameter("GEN_YELLOW_CARDS", player->history.yellowCards);
    form.RegisterReadOnlyParameter("GEN_RED_CARDS", player->history.redCards);
    form.RegisterReadOnlyParameter("GEN_INJURIES", player->history.injuries);

    // The team is used here without a check, so the player must belong to one. A missing country,
    // by contrast, gives an empty text above.
    Set({{"sprite", DrawLogoOnImage(player->MyTeam())},
         {"subtitle", player->GetName() + " · " + player->MyTeam()->Name()}});
    // The class name is needed because this class's own ReInitialize, which takes a player, hides
    // the one that takes a title.
    ParametersView::ReInitialize(TITLE);
}

// A read-only form gets two plain rows and returns early. An editable one gets buttons for selling
// and for changing the salary.
void PlayerDetailsView::AddFinancialData() {
    ListOfParameters& form = *allParameters;
    const std::string salary = Util::MoneyString(myPlayer->Salary());
    form.StartSection("GEN_FINANCIAL_DATA");
    if (!canEdit) {
        // Another club's player has no best offer; his market value is what the buyer's lists ask for him.
        form.RegisterReadOnlyParameter("ID:PLAYER_MARKET_VALUE", PriceText(myPlayer));
        form.RegisterReadOnlyParameter("ID:GEN_SALARY", salary);
        return;
    }
    const Team* team = myPlayer->MyTeam();
    // An offer needs both an amount and a team behind it; otherwise the button is there but
    // inactive.
    const bool hasOffer = myPlayer->bestOfferValue > 0 && myPlayer->BestOfferTeam() != nullptr;
    // The permission is worked out while the form is built, not when the button is pressed. After
    // a change that affects it, the form has to be rebuilt through ReInitialize. A forbidden
    // action leads to the locked legend instead.
    const auto raiseIf = [this](bool allowed, ReturnAction action) {
        return [=, this] { allowed ? Raise(action) : ShowLockedLegend(); };
    };
    form.RegisterButtonParameter("ID:PLAYER_BEST_OFFER",
                                 {Util::MoneyString(myPlayer->bestOfferValue), hasOffer, GetSellIcon(myPlayer, team),
                                  raiseIf(team->CanSellPlayer(myPlayer) == SellPlayer::OK, ReturnAction::Sell)});
    form.RegisterButtonParameter("ID:GEN_SALARY",
                                 {salary, true, GetChangeSalaryIcon(myPlayer, team),
                                  raiseIf(myPlayer->CanChangeSalary(false), ReturnAction::ChangeSalary)});
}

// Shows for how many matches the condition still lasts, or "GEN_NO" for zero. In an editable form
// the row is a button, active only if there is something to cure and an ad was available when the
// form was built.
void PlayerDetailsView::AddCondition(const char* label, int matches, std::string icon, std::string textPrefix,
                                     ReturnAction cure) {
    const std::string text =
        matches > 0 ? LanguageController::SingularOrPlural(matches, "GEN_1_MATCH", "GEN_X_MATCHES", matches)
                    : Translate("GEN_NO");
    if (canEdit) {
        allParameters->RegisterButtonParameter(label, {text, IsAdAvailable() && matches > 0, std::move(icon),
                                                       [=, this] { OfferRewardedAd(textPrefix, cure); }});
    } else {
        allParameters->RegisterReadOnlyParameter(label, text);
    }
}

// The prefix names a family of texts: "VIDEO_HEAL_INJURY" gives "VIDEO_HEAL_INJURY_TITLE" and
// "VIDEO_HEAL_INJURY_DESC" for the question, and "VIDEO_HEAL_INJURY_COMPLETE" once the cure has
// been raised. Agreeing only starts the ad; the cure waits for the reward callback. The last,
// empty action means that declining does nothing more.
void PlayerDetailsView::OfferRewardedAd(const std::string& textPrefix, ReturnAction cure) {
    const Action reward = WhileOpen([=, this] {
        Raise(cure);
        Screens().ShowDialogPopUp(textPrefix + "_TITLE", textPrefix + "_COMPLETE");
    });
    Screens().ShowDialogPopUp(textPrefix + "_TITLE", textPrefix + "_DESC",
                              [reward] { AdsManager::instance->ShowRewardedAd(reward); }, {});
}

void PlayerDetailsView::Raise(ReturnAction action) {
    if (onReturnAction) {
        onReturnAction(*this, myPlayer, action);
    }
}

void PlayerDetailsView::BackPressed() {
    // The base handles the press first, so the opener hears Close after that. It is raised for
    // read-only forms too.
    ParametersView::BackPressed();
    Raise(ReturnAction::Close);
}

void ScreenController::ShowPlayerDetailsView(Player* player, PlayerDetailsAction onReturnAction, bool canEdit) {
    ZubView::Open<PlayerDetailsView>(player, std::move(onReturnAction), canEdit);
}
