#pragma once

#include "driver/GameDriver.h"
#include "engine/DataManager.h"
#include "model/world/WorldObjects.h"
#include "screens/matchday/live/MatchesView.h"
#include "services/ZubafonOptions.h"
#include "ui/ScreenController.h"

/// One match day of a prepared career on the real screens, from the kick-off to the last summary.
class LiveDay {
public:
    explicit LiveDay(GameDriver& driver) : game(driver) {}

    /// Pairs the first day of the national leagues, or of another league.
    Match* PairLeagueDay(const Team* club, CompetitionType league = CompetitionType::NationalLeague) {
        GoToFirstDay([=](const GlobalCalendarEntry& day) { return day.competitionType == league; });
        return MatchOf(club);
    }

    /// Pairs a cup day on which the two clubs, and a few others, meet in ties of that kind.
    Match* PairCupTie(Team* host, Team* guest, MatchType type = MatchType::CupSingleLeg) {
        GlobalCalendarEntry day = GoToFirstDay(
            [](const GlobalCalendarEntry& day) { return day.competitionType == CompetitionType::NationalCup; });
        day.matchType = type;
        data.allMatches.DestroyAll();
        const auto others = host->FindCompetition(day)->allCompetitionTeams.Where(
            [=](const Team* team) { return team != host && team != guest; });
        for (int i = 0; i < 6; i += 2) {
            data.allMatches.Create(nullptr, others[i], others[i + 1], day);
        }
        return data.allMatches.Create(nullptr, host, guest, day);
    }

    void KickOff() {
        for (Match* match : data.allMatches) {
            for (Team* team : {match->homeTeam, match->awayTeam}) {
                team->PrePrepareMatch(match);
                team->PrepareMatchByComputer();
            }
        }
        data.allMatches.PreMatch();
        day = routines.Start([]() -> Routine {
            co_await Screens().ShowMatchesView();
            co_await Screens().ShowMatchesResumeView();
        });
    }

    /// No cards, injuries or penalties, and so no screen that opens by chance.
    void WithoutIncidents() {
        options.penaltyFrequency = options.injuryFrequency = 0;
        options.redCardFrequency = options.yellowCardFrequency = 0;
    }

    int Minute() const { return game.Find<MatchesView>()->Clock().GameTime(); }
    void PlayTo(int minute) {
        game.WaitUntil([=, this] { return Minute() >= minute; }, "the minute");
    }
    bool IsOver() const { return !day.IsRunning(); }

    /// The path of the match's row on the page of its competition.
    std::string RowOf(const Match* match) const {
        const auto page =
            data.allMatches.Where([=](const Match* other) { return other->competition == match->competition; });
        return "matches/" + std::to_string(page.IndexOf(match));
    }
    std::string ButtonOf(const Team* club) const {
        const Match* match = MatchOf(club);
        return RowOf(match) + (match->homeTeam == club ? "/homeTeam" : "/awayTeam");
    }

    ZubafonOptions& options = *ZubafonOptions::instance;
    DataManager& data = *DataManager::instance;

private:
    const GlobalCalendarEntry& GoToFirstDay(auto fits) {
        const GlobalCalendar& calendar = data.properties.globalCalendar;
        const auto found = std::ranges::find_if(calendar, fits);
        data.properties.gameDay.currentCalendarDay = static_cast<int>(found - calendar.begin());
        data.CreateMatches(*found);
        return *found;
    }

    Match* MatchOf(const Team* club) const {
        return data.allMatches.FindFirst(
            [=](const Match* match) { return match->homeTeam == club || match->awayTeam == club; });
    }

    GameDriver& game;
    RoutineHandle day;
    RoutineOwner routines;
};
