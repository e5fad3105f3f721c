/*
 * Edits a NewGameChoice through its controls and then starts a new career from it. Each control
 * writes straight into the choice and calls ResetView, which derives the totals, tick states and
 * slider values afresh, so the controls keep no state of their own here. Yes checks the choice,
 * applies it, goes by way of the alert if countries are excluded, and ends in PrepareNewGame,
 * which closes the popup and hands over to the coaches view.
 */
#include "shell/newgame/LeaguesPopUp.h"

#include "engine/DataManager.h"
#include "model/database/DbCountries.h"
#include "services/LanguageController.h"
#include "services/util/Texts.h"
#include "shell/menu/MenuManager.h"
#include "ui/ScreenController.h"

template <class T>
UiValue LeaguesPopUp::Edits(T& part) {
    // The action keeps a reference to the part, not a copy, so the part must live as long as the
    // control that edits it; here the parts all lie inside `choice`.
    return [this, &part](T value) {
        part = value;
        ResetView();
    };
}

void LeaguesPopUp::Initialize(MenuManager* menu) {
    menuManager = menu;
    const auto selectAll = [this](bool selected) {
        choice.SelectAll(selected);
        ResetView();
    };
    Set({{"SelectAllCountries", selectAll},
         {"PlayRegionalLeague", Edits(choice.playRegionalLeagues)},
         {"PlayInternationalLeague", Edits(choice.playInternationalLeagues)},
         {"PlaySuperLeague", Edits(choice.playSuperLeague)},
         {"YesPressed", [this] { YesPressed(); }}});
    // Rows are built by index from the choice itself, because each toggle refers to its own
    // country's `selected`. Adding or removing countries while the rows exist would leave those
    // references dangling.
    SetRows("countries", choice.countries.size(), [this](int index) { return LeagueRow(choice.countries[index]); });
    ResetView();
}

void LeaguesPopUp::ResetView() {
    const auto selectedCount = std::ssize(choice.GetSelectedCountryIndexes());
    const std::string clubs = Util::AttendanceString(choice.SelectedTeamsCount());
    // With 12 selectable countries, 5 selected sets someSelected and 12 sets allSelected. With
    // none selectable, 0 == 0 makes allSelected true as well, and anySelectable is what tells that
    // case apart.
    Set({{"totalCountriesAndTeams", Translate("GEN_TEAMS_COUNTRIES_SELECTED", selectedCount, clubs)},
         {"anySelectable", choice.SelectableCount() > 0},
         {"allSelected", selectedCount == choice.SelectableCount()},
         {"someSelected", selectedCount > 0 && selectedCount < choice.SelectableCount()},
         {"nationalLeague", DivisionSliders(choice.nationalLeague)},
         {"superLeague", DivisionSliders(choice.superLeague)},
         {"playRegionalLeagues", choice.playRegionalLeagues},
         {"playInternationalLeagues", choice.playInternationalLeagues},
         {"playSuperLeague", choice.playSuperLeague}});
    RefreshRows("countries");
}

Row LeaguesPopUp::LeagueRow(NewGameChoice::CountryOnOffer& offer) {
    return {{"flag", offer.country->Flag()},
            {"countryName", offer.country->Name()},
            {"numberOfTeams", offer.NumberOfTeams()},
            {"selectable", offer.IsSelectable()},
            {"ticked", offer.selected},
            {"tooSmall", choice.IsTooSmall(offer)},
            {"toggle", Edits(offer.selected)}};
}

Row LeaguesPopUp::DivisionSliders(NewGameChoice::LeagueShape& shape) {
    return {{"sizeIndex", shape.sizeIndex},
            {"sizeIndexMax", NUM_DIVISION_CONFIGURATIONS - 1},
            {"teamsPerDivision", shape.TeamsPerDivision()},
            {"OnTeamsPerDivisionChanged", Edits(shape.sizeIndex)},
            {"divisions", shape.divisions},
            {"divisionsMin", shape.divisionsMin},
            {"divisionsMax", NewGameChoice::DIVISIONS_MAX},
            {"OnDivisionsNumberChanged", Edits(shape.divisions)}};
}

void LeaguesPopUp::YesPressed() {
    if (!choice.GameIsPlayable()) {
        Screens().ShowInfoPopUp("MENU_GAME_NOT_PLAYABLE");
        return;
    }
    choice.Apply();
    if (const auto excluded = choice.GetExcludedCountries(); !excluded.empty()) {
        Screens().ShowLeagueAlertPopUp(choice.GetIncludedCountries(), excluded,
                                       WhileOpen([this] { PrepareNewGame(); }));
    } else {
        PrepareNewGame();
    }
}

void LeaguesPopUp::PrepareNewGame() {
    Close();
    // Runs on the menu's routines, since this popup has just been closed while the world is still
    // to be made.
    menuManager->routines.Start(DataManager::instance->NewGame(choice.GetSelectedCountryIndexes()));
    DataManager::instance->ClearData();
    // Captures nothing of this popup, which is closed before the coaches view calls it.
    const auto startCareer = [] {
        DataManager::instance->StartUpNewGame();
        Screens().StartUpNewGame();
    };
    Screens().ShowCoachesView(CoachManagerViewMode::NewGame, startCareer, {});
}

void ScreenController::ShowLeaguesPopUp(MenuManager* menuManager) {
    ZubView::Open<LeaguesPopUp>(menuManager);
}
