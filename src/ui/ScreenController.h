#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/CareerScreens.h"
#include "platform/Routine.h"
#include "services/Dialogs.h"
#include "ui/ScreenModes.h"
#include "ui/ViewPointer.h"

class Bank;
class Coach;
class Competition;
class ListOfParameters;
class LoadingView;
class LoadingWithProgressView;
class Match;
class MenuManager;
class Player;
class PlayerDetailsView;
class ScrollableTextView;
class Team;
class ZubView;
struct Account;
struct BooleanObj;
struct CalendarTableEntry;
struct DbCountry;
struct DbTeam;
struct TicketIncome;
template <class T>
class ZubLimitedList;

/// Opens every screen of the game, on top of those already open; a screen closes itself. Each `Show…` is defined
/// beside the screen it opens. Those that return a routine end when their screen is done and show nothing until they
/// are awaited or started. Any action may be empty.
class ScreenController final : public Dialogs, public CareerScreens {
public:
    using TextAction = std::function<void(const std::string&)>;
    using IndexAction = std::function<void(int)>;
    using FormAction = std::function<void(ListOfParameters&)>;
    using AccountAction = std::function<void(std::shared_ptr<Account>)>;
    using PlayerDetailsAction = std::function<void(PlayerDetailsView&, Player*, PlayerDetailsReturnAction)>;

    static inline ScreenController* instance = nullptr;

    ScreenController();
    ~ScreenController() override;

    // Scenes, the loading overlay, the fade and toasts
    void ShowMainMenu();
    void StartUpNewGame();
    void ShowLoadingView(const std::string& description, Action onBack = {}) override;
    Routine IShowLoadingView(std::string description);
    void HideLoadingView() override;
    /// The caller updates and closes the view.
    ViewPointer<LoadingWithProgressView> ShowLoadingWithProgressView(const std::string& description,
                                                                     bool canCancel = false,
                                                                     Action onCancelAction = {});
    Routine FadeBlack(float alphaValue, bool immediately = false);
    void SetAlpha(float alphaValue);
    /// At the usual height for the usual four seconds.
    void ShowToastMessage(const std::string& message, const std::vector<std::string>& arguments = {}) override;
    /// For a toast that comes with a question: at the top, clear of the question's buttons.
    void ShowToastMessageAtTop(const std::string& message, const std::vector<std::string>& arguments = {});
    void ShowToastMessage(const std::string& message, float positionYfromBottom, float timetoHide,
                          const std::vector<std::string>& arguments = {});
    /// A toast that explains a screen; it goes as soon as that screen closes.
    void ShowHint(const ZubView& screen, const std::string& message);

    // Dialogs that take text keys or finished texts
    void ShowInfoPopUp(const std::string& description, Action okAction = {});
    void ShowInfoPopUp(const std::string& title, const std::string& description, Action okAction = {}) override;
    void ShowDialogPopUp(const std::string& title, const std::string& description, Action okAction = {});
    void ShowDialogPopUp(const std::string& title, const std::string& description, Action yesAction,
                         Action noAction) override;
    void ShowDialogInputfieldPopUp(const std::string& title, const std::string& description,
                                   const std::string& placeholder, TextAction yesAction, Action noAction = {});
    /// The options are finished texts.
    void ShowDialogSelectionPopUp(const std::string& title, const std::vector<std::string>& optionDescriptions,
                                  IndexAction okAction, bool noCancelButton = false, Action cancelAction = {});
    void ShowScrollableTextView(const std::string& title, const std::string& description);
    void ShowScrollableTextView(const std::string& title, const std::string& description, Action yesAction,
                                Action noAction);
    /// `okAction` gets 0 for the best offer and 1 for an auction.
    void ShowDialogPlayerSellTypePopUp(Player* player, IndexAction okAction, bool forcedSell);

    // Dialogs that show their texts as given
    void ShowDialogPopUpCheckBox(const std::string& title, const std::string& description,
                                 const std::string& checkBoxText, Action yesAction, Action noAction,
                                 std::shared_ptr<BooleanObj> isChecked);
    void ShowDialogPopUpCheckBox(const std::string& title, const std::string& description,
                                 const std::string& checkBoxText, Action okAction,
                                 std::shared_ptr<BooleanObj> isChecked);
    void ShowThreeDialogPopUp(const std::string& title, const std::string& description, Action yesAction,
                              Action noAction, Action cancelAction);
    void ShowThreeDialogPopUp(const std::string& description, Action yesAction, Action noAction, Action cancelAction);
    void ShowThreeDialogPopUpWithMoreInfo(const std::string& title, const std::string& description, Action yesAction,
                                          Action moreInfoAction, Action noAction);
    ViewPointer<ScrollableTextView> ShowScrollableText(const std::string& title, const std::string& text,
                                                       Action yesAction, Action noAction);

    // Forms
    void ShowParameterEditor(const std::string& title, std::shared_ptr<ListOfParameters> parametersList,
                             FormAction onSaveParameters, bool showLoadingView = false,
                             GridViewMode viewMode = GridViewMode::Normal, bool hasFoldout = false);
    Routine ShowParameterEditor(std::string title, std::shared_ptr<ListOfParameters> parametersList,
                                FormAction onSaveParameters, float secondsToClose, bool showLoadingView,
                                GridViewMode viewMode);
    /// The best coaches of the career by ranking points, and every human one with his true rank.
    void ShowCoachRanking();
    void ShowPlayerDetailsView(Player* player, PlayerDetailsAction onReturnAction, bool canEdit);
    void ShowOptionsView(Action returnAction = {});
    /// The options form, at once.
    void ShowParameterEditor(Action returnAction);
    void ShowBalanceView(Team* team);
    /// `onClick` gets the chosen language's code.
    void SelectLanguage(TextAction onClick, const std::vector<std::string>& flagsToShow);
    Routine ISelectLanguage(TextAction onClick, std::vector<std::string> flagsToShow);

    // The match day
    void ShowTeamView(Team* team, Match* currentMatch) override;
    Routine ShowSubstitutionView(Match* match, Team* team, SubstitutionsRunMode mode, Action onPlayPressed,
                                 bool waitForInput, int gameTime);
    Routine ShowMatchSubstitutions(Match* match, Team* team, int gameTime) override;
    Routine ShowMatchesView() override;
    Routine ShowPauseView();
    Routine ShowPenaltyPlayersView(Team* team) override;
    Routine ShowMatchesResumeView() override;

    // The season
    Routine ShowStandingsView(Competition* baseCompetition, int secondsToClose, Team* baseTeam) override;
    void ShowCupDrawView(Competition* baseCompetition, Team* baseTeam);
    void ShowLeagueCalendar(Team* currentTeam, Team* opponentTeam,
                            const std::vector<CalendarTableEntry>& calendarTable);
    Routine ShowBestStrikersView(Competition* baseCompetition, float secondsToClose) override;
    void ShowBestStrikersAllTimeView(Team* baseTeam);
    Routine ShowEndSeasonView(Competition* competition, Team* bestAttack, float secondsToClose) override;
    void ShowTitlesView(Competition* baseCompetition);
    void ShowTitlesPopUp(Coach* coach);
    void ShowTitlesPopUp(Team* team);
    void ShowLastYearWinnersView(int baseYear);
    RoutineOf<bool> ShowCoachEventView(CoachEventType eventType, Coach* coach, Team* team) override;
    Routine AnnounceCoachEvents() override;
    Routine ShowCoachNews(float secondsToClose) override;
    Routine ShowSimulatedCoachNews();
    void ShowCoachHistoryView(Coach* coach);

    // The market and the finances
    void ShowPlayerListView(Team* myTeam, Team* baseTeam, Player* basePlayer, bool showMoreInfoButton, Action onClose);
    void ShowPlayerBuyView(Coach* coach, Action onCloseView);
    void ShowPlayerSellView(Team* team, bool mustSell, Action onCloseView);
    void ShowPlayerMarketView();
    Routine ShowAuctionView(Player* player, std::int64_t baseValue, bool humanSellingPlayer, bool forcedSell,
                            Action onCloseView) override;
    void ShowBankAccount(const Bank& teamBank);
    void ShowBankLoanView(Team* team, Action onCloseView);
    void ShowStadiumView(Team* team, Action onCloseView);
    void ShowTicketsView(const ZubLimitedList<TicketIncome>& ticketIncomeList);

    // The editor
    void ShowEditTeamsView();
    /// The team card of a copy of a club of the database the editor works on; `onClose` learns whether it changed.
    void ShowTeamInfoView(const DbTeam& team, std::function<void(bool teamWasChanged)> onClose);
    /// The team form. `teamIndex` -1 makes a new club, placed in `countryIndex` and `regionIndex` (-1 for none).
    void ShowEditTeamCard(int teamIndex, Action onClose, Action onUpdate, Action onDelete, int countryIndex,
                          int regionIndex);
    /// The player form for squad index `playerIndex` of club `teamIndex`; -1 adds a player.
    void ShowEditPlayerCard(int teamIndex, int playerIndex, Action onClose, Action onUpdate);
    void ShowTeamsFileInfoPopUp(const std::string& countriesString);
    void ShowConflictTeamsView();
    Action GetConflictsViewOnCloseAction();

    // The shell
    void ShowLeaguesPopUp(MenuManager* menuManager);
    void ShowLeagueAlertPopUp(const std::vector<const DbCountry*>& includedCountries,
                              const std::vector<const DbCountry*>& excludedCountries, Action yesAction);
    void ShowCoachesView(CoachManagerViewMode mode, Action onCloseOK, Action onCloseCancel);
    void ShowAccountView(AccountViewMode startingMode, std::shared_ptr<Account> coachAccount,
                         AccountAction onCoachComplete);
    void ShowAccountView(AccountViewMode startingMode, std::shared_ptr<Account> coachAccount,
                         AccountAction onCoachComplete, Action ignoreAccountCreation);
    void ShowAccountRegistration(std::shared_ptr<Account> account, AccountAction onCoachComplete,
                                 Action onGiveUp) override;
    void ShowSaveLoadView(bool isSaveMode, Action onSave, Action onBack);
    void ShowRankingView(bool showLoadingView, bool showWarningMessages, bool forceReload,
                         std::function<bool()> checkBeforeShowing, Action onClose);
    void ShowUpdatesView();
    void ShowAboutView();
    void ShowBugReportView();

    float fadeSpeed = 1;  ///< Share of a fade that passes in a second.

private:
    ViewPointer<LoadingView> currentLoadingScreen;
    float blackAlpha = 0;
};

/// ScreenController::instance, for short.
inline ScreenController& Screens() {
    return *ScreenController::instance;
}
