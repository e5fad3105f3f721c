/*
 * Runs the live match day on screen: it owns the clock, and the clock calls back through
 * MatchDayDisplay whenever the minute, a score or a penalty has to be shown. The day's matches are
 * split into pages, and the rows of the chosen page are kept so that an update redraws just those
 * that changed. Screens opened over the day go through WaitForUnpause, which counts them and holds
 * the clock until the last has closed. ShowMatchesView opens the view and closes it once all
 * matches have finished.
 */
#include "screens/matchday/live/MatchesView.h"

#include <algorithm>

#include "model/club/Team.h"
#include "model/competition/Competition.h"
#include "model/match/Match.h"
#include "model/world/World.h"
#include "platform/Log.h"
#include "screens/matchday/live/PenaltyView.h"
#include "services/ConfigManager.h"
#include "services/LanguageController.h"
#include "ui/ScreenController.h"

namespace {

constexpr double MINUTES_ON_DIAL = 60;
/// The clock warns during the last minutes before a whistle.
constexpr int ENDING_MINUTES = 4;

// With half time at 45, minutes 41 to 44 warn, 45 itself counts as finished, and 46 is normal
// again. A minute that lies past one whistle matches neither test and goes on to the next.
Color ClockColor(int minute) {
    const ConfigManager& style = *ConfigManager::instance;
    for (const int whistle : {MatchDayClock::HALF_TIME, MatchDayClock::FULL_TIME, MatchDayClock::EXTRA_FULL_TIME}) {
        if (minute == whistle) {
            return style.COLOR_CLOCK_FINISHED;
        }
        if (minute < whistle && minute >= whistle - ENDING_MINUTES) {
            return style.COLOR_CLOCK_ENDING;
        }
    }
    return style.COLOR_CLOCK_NORMAL;
}

/// Each half fills three quarters of the dial.
double ClockFill(int minute) {
    // The shift by one keeps the whistle minute in the half it ends: 45 gives 44 % 45 + 1 = 45, a
    // fill of 0.75, while 46 gives 1 and starts the dial again.
    const int inHalf = minute == 0 ? 0 : (minute - 1) % MatchDayClock::HALF_TIME + 1;
    return inHalf / MINUTES_ON_DIAL;
}

}  // namespace

void MatchesView::Initialize(ListOfMatches& dayMatches) {
    matches = &dayMatches;
    // The cast is spelled out because the base is private: this class may convert itself to it,
    // but the code inside emplace may not.
    clock.emplace(dayMatches, static_cast<MatchDayDisplay*>(this));
    Set({{"PausePressed", [this] { PausePressed(); }},
         {"SelectMatchPage", [this](int index) { SelectMatchPage(index, true); }},
         {"OnTeamClick",
          [this](int row, bool isHome) {
              // A press that ends after its page has gone comes from a row that is no more.
              if (row >= 0 && row < std::ssize(rows)) {
                  OnTeamClick(rows[row].match->Side(isHome), rows[row].match);
              }
          }},
         {"inShootout", false},
         {"hasDivisions", !dayMatches.IsEmpty() && !dayMatches[0]->IsKnockOut()}});
    // Pages and dial are filled before the timer starts, so the clock's first callback already
    // finds rows to update. UpdateClock reads the clock, so it has to come after the emplace
    // above.
    ShowPages(GetPreSelectedMatch(dayMatches));
    UpdateClock();
    routines.Start(clock->StartTimer());
    Screens().HideLoadingView();
}

Routine MatchesView::WaitForMatchesFinished() const {
    co_await UntilClosedOr([this] { return clock->AllMatchesFinished(); });
}

void MatchesView::ResetView() {
    const GameProperties& properties = World::instance->properties;
    const GlobalCalendarEntry* today = properties.globalCalendar.At(properties.gameDay.currentCalendarDay);
    std::vector<Row> tabs;
    for (const MatchPage& page : matchPages) {
        tabs.push_back({{"text", page.competition->GetShortName()},
                        {"sprite", page.competition->GetIcon()},
                        {"title", page.competition->GetName()}});
    }
    Set({{"title", today ? today->GetTitle() : ""},
         {"season", Translate("SEASON_COUNTER_TITLE", properties.currentSeasonNumber)},
         {"tabs", tabs}});
}

// Splits the matches again from scratch, so page indices from before this call no longer hold. A
// null match, or one whose competition has no page, leads to the first page.
void MatchesView::ShowPages(const Match* preSelectedMatch) {
    matchPages = MakeMatchPages(*matches);
    if (matchPages.empty()) {
        Log::Warning("NO PAGES DONE WITH THESE MATCHES");
    }
    ResetView();
    const Competition* wanted = preSelectedMatch ? preSelectedMatch->competition : nullptr;
    const auto page = std::ranges::find(matchPages, wanted, &MatchPage::competition);
    SelectMatchPage(page != matchPages.end() ? static_cast<int>(page - matchPages.begin()) : 0, false);
}

void MatchesView::SelectMatchPage(int index, bool recordAction) {
    // An index out of range gives an empty page, so the row list is cleared; this is what happens
    // when ShowPages finds no matches and still selects page 0.
    const MatchPage page = index >= 0 && index < std::ssize(matchPages) ? matchPages[index] : MatchPage{};
    // The rows are replaced before SetRows because its callback reads them. Each new row takes its
    // stamp here, so later updates report only what has changed since the page was shown.
    rows = std::vector<MatchRow>(page.matches.begin(), page.matches.end());
    Set("pageIndex", index);
    SetRows("matches", rows.size(), [this](int row) { return rows.at(row).Fields(); });
    GoToPosition("matches", page.RowOfCoaches());
    // Only a page the user picks counts as a favourite; the one that ShowPages selects does not.
    if (recordAction) {
        World::instance->properties.AddFavoriteCompetition(page.competition);
    }
}

void MatchesView::PausePressed() {
    routines.Start(WaitForUnpause(Screens().ShowPauseView()));
}

void MatchesView::HoldWhileOpen(const ZubView& view) {
    // Turns the wait into a routine that WaitForUnpause can take. The wait is passed as a
    // parameter, not captured, so that it lives in the coroutine's own frame after this lambda is
    // gone. The predicate is always false, which leaves closing the view as the one way to end it.
    const auto untilClosed = [](FrameWait closed) -> Routine { co_await closed; };
    routines.Start(WaitForUnpause(untilClosed(view.UntilClosedOr([] { return false; }))));
}

void MatchesView::OnTeamClick(Team* team, Match* match) {
    // Once every match has ended at a whistle, their rows stay in sight until the day closes.
    if (clock->CanOpenLineUp() && matches->Contains(match)) {
        // The clock's minute goes along with the mode, and only a club with a present coach opens
        // for changes; the other can just be looked at.
        const auto mode = team->HasPresentCoach(SimulationFlag::Match) ? SubstitutionsRunMode::Substitutions
                                                                       : SubstitutionsRunMode::ReadOnly;
        routines.Start(WaitForUnpause(Screens().ShowSubstitutionView(match, team, mode, {}, true, clock->GameTime())));
    }
}

Routine MatchesView::WaitForUnpause(Routine screen) {
    // Each open screen holds the clock on its own, so that it runs again only once the last of them has closed, in
    // whichever order they go.
    ++holds;
    clock->gamePaused = true;
    co_await screen;
    // If a question opens over a line-up, the count is 2; closing either leaves 1 and the clock
    // stays held. At 0 all rows are redrawn whatever their stamps say, and the speed is worked out
    // before the clock is let go.
    if (--holds == 0) {
        RefreshRows("matches");
        clock->ComputeActiveSpeed();
        clock->gamePaused = false;
    }
}

void MatchesView::UpdateClock() {
    const int minute = clock->GameTime();
    Set({{"minute", minute}, {"clockColor", ClockColor(minute)}, {"clockFill", ClockFill(minute)}});
}

void MatchesView::UpdateMatchesInfo() {
    for (int i = 0; i < std::ssize(rows); ++i) {
        // Refresh also renews the row's stamp, so it should be called only where the row is then
        // redrawn; otherwise the change is lost to later updates.
        if (rows[i].Refresh()) {
            RefreshRow("matches", i);
        }
    }
}

void MatchesView::ShowRemainingMatches() {
    ShowPages(GetPreSelectedMatch(*matches));
}

void MatchesView::ShowPenalty(Match* match, Team* kicking) {
    // The penalty methods below use this pointer without a check, so each needs this call first
    // and must come before HidePenalty.
    penaltyView = Open<PenaltyView>(match, kicking);
}

RoutineOf<Player*> MatchesView::ChoosePenaltyTaker() {
    return penaltyView->WaitForTaker();
}

void MatchesView::ShowPenaltyTaker(Player* taker) {
    penaltyView->ShowTaker(taker);
}

void MatchesView::ShowPenaltyResult(MatchEventType result) {
    penaltyView->ShowResult(result);
    // The kick may have changed the score or the shootout, so the rows behind the penalty view are
    // brought up to date at once.
    UpdateMatchesInfo();
}

void MatchesView::HidePenalty() {
    penaltyView.Close();
}

void MatchesView::PreparePenaltyMode() {
    Set("inShootout", true);
    UpdatePenaltyEvents();
}

void MatchesView::UpdatePenaltyEvents() {
    for (Match* match : *matches) {
        // Matches already decided stop showing their last event while the others go on. The flag
        // is part of a row's stamp, so the update that follows redraws the rows where it flipped.
        match->skipDisplayEvents = match->HasWinner();
    }
    UpdateMatchesInfo();
}

void MatchesView::ShootoutDecided() {
    // Unlike the opening choice, this looks for a present coach's match alone; without one the
    // match is null and the first page opens.
    ShowPages(matches->GetFirstMatchWithCoachPresent(SimulationFlag::Match));
}

Routine ScreenController::ShowMatchesView() {
    const auto view = ZubView::Open<MatchesView>(World::instance->allMatches);
    co_await view->WaitForMatchesFinished();
    view.Close();
}
