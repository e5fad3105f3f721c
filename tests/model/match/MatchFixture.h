#pragma once

#include "model/ClubFixture.h"

/// Hand-made clubs that meet in one competition. Each has a classic 4-4-2 of specialists and a second player for every
/// spot, all of skill 50.
struct MatchFixture : ClubFixture {
    static const Formation& Classic() { return FormationsData::gameFormations[5]; }

    Team* NewSide(bool human = false) {
        Team* club = NewClub(0, 0, 0);
        for (const PlayerPosition position : Classic().positions) {
            club->players.Add(NewPlayer(position));
            club->players.Add(NewPlayer(position));
        }
        club->ComputeAverageSkill();
        club->AddCompetition(competition);
        Appoint(club, human);
        return club;
    }

    static void LineUpClassic(Team* club, bool isHome) {
        club->ResetMatch();
        club->teamMatch.isHome = isHome;
        club->teamMatch.SetFormation(Classic());
        club->RefreshBestPlayersForCurrentFormation();
        club->ComputeAverageAttackDefence();
    }

    /// Ready to kick off, and one of the day's matches.
    Match* NewMatch(MatchType type, Team* host, Team* guest) {
        const auto phase = type == MatchType::League ? CompetitionPhase::GroupStage : CompetitionPhase::Playoffs;
        GlobalCalendarEntry day;
        day.matchType = type;
        day.competitionPhase = phase;
        day.competition = competition;
        LineUpClassic(host, true);
        LineUpClassic(guest, false);
        Match* match = world.allMatches.Create(nullptr, host, guest, day);
        match->PreMatch();
        return match;
    }

    Match* NewMatch(MatchType type = MatchType::League) { return NewMatch(type, NewSide(), NewSide()); }

    static void SetScore(const Match* match, int homeGoals, int awayGoals) {
        match->homeTeam->teamMatch.goals = homeGoals;
        match->awayTeam->teamMatch.goals = awayGoals;
    }

    static Player* OnSpot(const Team* club, int spot) { return club->teamMatch.GetPlayer(PlayerList::Selected, spot); }

    /// No goals, cards, injuries or penalties from now on.
    void CalmDown() {
        options.goalFrequency = options.penaltyFrequency = options.injuryFrequency = 0;
        options.redCardFrequency = options.yellowCardFrequency = 0;
    }

    ZubafonOptions& options = *ZubafonOptions::instance;
    Competition* competition = world.allCompetitions.Create();
};
