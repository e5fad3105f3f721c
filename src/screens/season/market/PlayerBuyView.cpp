/*
 * Lets a coach search for players, sort the result and buy from it. Choices live in two places:
 * `form` holds the name, the skill range and the two switches until ApplySearch copies them to the
 * coach's searchOptions, while position, behaviour and sorting are written there as soon as they
 * are chosen. ApplySearch replaces playersFound, RefreshPlayerList sorts it and makes the rows,
 * and ResetView refills the money, form and sort header. A purchase leads back to ApplySearch.
 */
#include "screens/season/market/PlayerBuyView.h"

#include "model/club/Team.h"
#include "model/coach/Coach.h"
#include "model/player/Player.h"
#include "model/world/Country.h"
#include "model/world/World.h"
#include "platform/Enums.h"
#include "platform/Text.h"
#include "services/LanguageController.h"
#include "services/ListOfParameters.h"
#include "services/util/Texts.h"
#include "ui/ScreenController.h"
#include "ui/players/PlayerPurchase.h"
#include "ui/players/PlayerRows.h"

namespace {

using SortField = PlayerSearchOptions::SortField;
using SortOrder = PlayerSearchOptions::SortOrder;

// Shares one set of ids with the enum names in a pick list, so no value offered there may have
// this name.
constexpr const char* ANY_ID = "any";

// Steps to the following value and wraps after the last: with three values, index 2 gives (2 + 1)
// % 3 = 0. The cast back relies on the values being numbered from 0 without gaps.
template <class E>
E Next(E value) {
    return static_cast<E>((EnumIndex(value) + 1) % EnumCount<E>());
}

std::string SortFieldKey(SortField field) {
    return "SORT_FIELD_" + Text::ToUpper(EnumName(field));
}

/// A radio list of "any" and then the values, with the chosen one, or "any", checked.
template <class E, class Describe>
std::shared_ptr<ListOfParameters> PickList(bool filtering, E chosen, Describe describe) {
    auto form = std::make_shared<ListOfParameters>();
    form->RegisterParameter(ANY_ID, Translate("PLAYERBUY_ANY"), !filtering, true);
    for (const E value : EnumValues<E>()) {
        form->RegisterParameter(std::string(EnumName(value)), describe(value), filtering && value == chosen, true);
    }
    return form;
}

/// Reads the choice back: whether to filter, and by what. The last checked row wins.
template <class E>
void ReadPickList(const ListOfParameters& rows, bool& filtering, E& chosen) {
    // Choosing "any" clears only the flag and leaves `chosen` at its former value. If no row is
    // checked, neither changes.
    if (rows.GetParameterValue(ANY_ID, false)) {
        filtering = false;
    }
    for (const E value : EnumValues<E>()) {
        if (rows.GetParameterValue(std::string(EnumName(value)), false)) {
            filtering = true;
            chosen = value;
        }
    }
}

}  // namespace

void PlayerBuyView::Initialize(Coach* searcher, Action onClose) {
    coach = searcher;
    // A coach without earlier options gets default ones. This must come before the first call of
    // Options(), which dereferences the optional without a check.
    if (!coach->searchOptions) {
        coach->searchOptions.emplace();
    }
    const PlayerSearchOptions& options = Options();
    form = {.playerName = options.playerName,
            .starPlayer = options.starPlayer,
            .sameNationality = options.filterByNationality,
            .minSkill = options.minSkill,
            .maxSkill = options.maxSkill};
    onCloseView = std::move(onClose);
    Set({{"showResults", false},
         {"skillLowest", PLAYER_SKILL_MIN},
         {"skillHighest", PLAYER_SKILL_MAX},
         // Put after a word, a country takes its own "of" in some languages ("do Brasil", "da Inglaterra").
         {"countryOf",
          Translate("NAC_OF_" + coach->MyTeam()->country->CountryCode(), coach->MyTeam()->country->GetName())},
         {"PositionPressed", [this] { PositionPressed(); }},
         {"BehaviourPressed", [this] { BehaviourPressed(); }},
         {"OnMinSkillValueChange", [this](int value) { OnMinSkillValueChange(value); }},
         {"OnMaxSkillValueChange", [this](int value) { OnMaxSkillValueChange(value); }},
         {"NameEdited", [this](const std::string& text) { form.playerName = text; }},
         {"StarChosen", [this](bool on) { Set("starPlayer", form.starPlayer = on); }},
         {"NationalityChosen", [this](bool on) { Set("sameNationality", form.sameNationality = on); }},
         {"ApplySearch", [this] { ApplySearch(); }},
         {"SearchPressed", [this] { SearchPressed(); }},
         {"OnSortFieldClick",
          [this] { SortBy({Next(Options().sortCriteria.sortField), Options().sortCriteria.sortOrder}); }},
         {"OnSortOrderClick",
          [this] { SortBy({Options().sortCriteria.sortField, Next(Options().sortCriteria.sortOrder)}); }},
         {"OnSortFieldAllOptions", [this] { OnSortFieldAllOptions(); }}});
    // The table starts with no rows, since nothing has been searched on this screen yet, whatever
    // options the coach brings along.
    SetRows("players", 0, {});
    ResetView();
}

// Gives a writable reference although the method is const, because the options belong to the coach
// and not to the view. It may be called only after Initialize has made sure that they exist.
PlayerSearchOptions& PlayerBuyView::Options() const {
    return *coach->searchOptions;
}

void PlayerBuyView::ResetView() {
    Set({{"money", Util::MoneyString(coach->MyTeam()->Money())}, {"searchLimit", PLAYERSEARCH_SIZE_MAX}});
    FillSearchForm();
    FillSortHeader();
    RefreshRows("players");
}

// Reads each value from where its handler writes it: position and behaviour from the coach's
// options, the rest from `form`. Unsaved edits thus survive a redraw.
void PlayerBuyView::FillSearchForm() {
    const PlayerSearchOptions& options = Options();
    Set({{"playerName", form.playerName},
         {"minSkill", form.minSkill},
         {"maxSkill", form.maxSkill},
         {"position",
          options.filterByPosition ? Player::GetPositionDesc(options.playerPosition) : Translate("PLAYERBUY_ANY")},
         {"behaviour",
          options.filterByBehaviour ? Player::GetBehaviourDesc(options.playerBehaviour) : Translate("PLAYERBUY_ANY")},
         {"starPlayer", form.starPlayer},
         {"sameNationality", form.sameNationality}});
}

void PlayerBuyView::FillSortHeader() {
    const auto [field, order] = Options().sortCriteria;
    Set({{"sortFieldKey", SortFieldKey(field)},
         {"sortOrderKey", "SORT_ORDER_" + Text::ToUpper(EnumName(order))},
         {"ascends", order == SortOrder::Ascending}});
}

void PlayerBuyView::PositionPressed() {
    const PlayerSearchOptions& options = Options();
    // This local list hides the member `form` in the rest of the method. The callback does not
    // capture it and reads the rows it is handed instead.
    const auto form = PickList(options.filterByPosition, options.playerPosition, Player::GetPositionDesc);
    const auto chosen = [this](const ListOfParameters& rows) {
        ReadPickList(rows, Options().filterByPosition, Options().playerPosition);
        FillSearchForm();
    };
    Screens().ShowParameterEditor("ID:PLAYERBUY_POSITION", form, WhileOpen(chosen));
}

void PlayerBuyView::BehaviourPressed() {
    const PlayerSearchOptions& options = Options();
    const auto form = PickList(options.filterByBehaviour, options.playerBehaviour, Player::GetBehaviourDesc);
    const auto chosen = [this](const ListOfParameters& rows) {
        ReadPickList(rows, Options().filterByBehaviour, Options().playerBehaviour);
        FillSearchForm();
    };
    Screens().ShowParameterEditor("ID:PLAYERBUY_BEHAVIOUR", form, WhileOpen(chosen));
}

// The two ends never cross: moving one past the other takes the other along.
void PlayerBuyView::OnMinSkillValueChange(int value) {
    // Clamped first, so that the other end is compared with a value inside the limits. From a
    // range of 20 to 30, a new minimum of 40 within the limits gives 40 to 40.
    form.minSkill = std::clamp(value, PLAYER_SKILL_MIN, PLAYER_SKILL_MAX);
    form.maxSkill = std::max(form.maxSkill, form.minSkill);
    FillSearchForm();
}

void PlayerBuyView::OnMaxSkillValueChange(int value) {
    form.maxSkill = std::clamp(value, PLAYER_SKILL_MIN, PLAYER_SKILL_MAX);
    form.minSkill = std::min(form.minSkill, form.maxSkill);
    FillSearchForm();
}

void PlayerBuyView::ApplySearch() {
    PlayerSearchOptions& options = Options();
    options.playerName = form.playerName;
    options.starPlayer = form.starPlayer;
    options.filterByNationality = form.sameNationality;
    options.minSkill = form.minSkill;
    options.maxSkill = form.maxSkill;
    playersFound = World::instance->allPlayers.GetPlayersBySearch(Options(), coach->MyTeam(), PLAYERSEARCH_SIZE_MAX);
    // Must be set before RefreshPlayerList, which returns at once as long as no search has been
    // made.
    hasSearched = true;
    // Called before the test for an empty result, so that the rows of an earlier search go away in
    // that case too.
    RefreshPlayerList();
    if (playersFound.IsEmpty()) {
        // The callback returns to the search form. That matters when the search was repeated after
        // a purchase, as the results are then still showing.
        Screens().ShowInfoPopUp("PLAYERBUY_NOPLAYERSFOUND", WhileOpen([this] { SearchPressed(); }));
        return;
    }
    ResetView();
    Set("showResults", true);
    GoToPosition("players", 0);
    ShowNewFace();  // The players found lie where the search form was.
}

void PlayerBuyView::SearchPressed() {
    FillSearchForm();
    Set("showResults", false);
    ShowNewFace();
}

// Without a search there is nothing to sort. A sort choice made by then is already in the options
// and takes effect when the first result arrives.
void PlayerBuyView::RefreshPlayerList() {
    if (!hasSearched) {
        return;
    }
    playersFound.SortByPlayerSearchOptions(Options().sortCriteria);
    SetRows("players", playersFound, [this](Player* player) {
        return FillPrefabForBuy(player, true, [this, player] { PlayerPressed(player); });
    });
}

// The sort buttons and the full list of fields all end here. The criteria are stored first,
// because the header and the list both read them back through Options().
void PlayerBuyView::SortBy(PlayerSearchOptions::PlayerSearchSortCriteria criteria) {
    Options().sortCriteria = criteria;
    FillSortHeader();
    RefreshPlayerList();
    GoToPosition("players", 0);
}

void PlayerBuyView::OnSortFieldAllOptions() {
    const SortField current = Options().sortCriteria.sortField;
    const auto form = std::make_shared<ListOfParameters>();
    for (const SortField field : EnumValues<SortField>()) {
        form->RegisterParameter(std::string(EnumName(field)), SortFieldKey(field), field == current, true);
    }
    const auto chosen = [this, current](const ListOfParameters& rows) {
        for (const SortField field : EnumValues<SortField>()) {
            // Skipping the current field means that choosing it again changes nothing. Should the
            // old row still be checked beside a new one, the new one is taken. The sort order
            // stays as it is.
            if (field != current && rows.GetParameterValue(std::string(EnumName(field)), false)) {
                return SortBy({field, Options().sortCriteria.sortOrder});
            }
        }
    };
    Screens().ShowParameterEditor("ID:SORT_FIELD_TITLE", form, WhileOpen(chosen));
}

void PlayerBuyView::PlayerPressed(Player* player) {
    // Runs once the purchase has gone through. The money and the rows are refreshed behind the
    // message, still from the old result, and only the message's own callback searches anew.
    const auto bought = [this, player] {
        Screens().ShowInfoPopUp(Translate("PLAYERBUY_BOUGHT", player->Name()), WhileOpen([this] { ApplySearch(); }));
        ResetView();
        RefreshPlayerList();
    };
    TryBuyPlayerHuman(coach->MyTeam(), player, WhileOpen(bought), {});
}

void PlayerBuyView::BackPressed() {
    // The callback runs while this screen is still open, and Close follows it.
    RunIfSet(onCloseView);
    Close();
}

void ScreenController::ShowPlayerBuyView(Coach* coach, Action onCloseView) {
    ZubView::Open<PlayerBuyView>(coach, std::move(onCloseView));
}
