#pragma once

// What a player has done in this match, this season and his whole career.

#include "model/competition/CompetitionMap.h"

/// A player's part in the current match.
struct PlayerMatch {
    int deltaSkill = 0;  ///< Drift during the match; its sign is the way his skill may move afterwards.
    int goalsScored = 0;
    bool injured = false;
    bool played = false;
    bool sentOff = false;

    int YellowCards() const { return yellowCards; }
    /// The second one sends him off.
    void SetYellowCards(int count) {
        yellowCards = count;
        sentOff = sentOff || count > 1;
    }
    bool RedCard() const { return redCard; }
    void SetRedCard(bool shown) {
        redCard = shown;
        sentOff = sentOff || shown;
    }
    void Reset() { *this = {}; }

    void Serialize(auto& archive) {
        archive("deltaSkill", deltaSkill);
        archive("goalsScored", goalsScored);
        archive("yellowCards", yellowCards);
        archive("redCard", redCard);
        archive("injured", injured);
        archive("played", played);
        archive("sentOff", sentOff);
    }

private:
    bool redCard = false;
    int yellowCards = 0;
};

/// A player's goals this season.
class PlayerSeason {
public:
    void AddGoals(Competition* competition, int goals) {
        if (goals != 0) {
            goalsScored[competition] += goals;
            goalsScoredTotal += goals;
        }
    }
    int GetGoals(const Competition* competition) const { return goalsScored.Get(competition); }
    int TotalGoalsInSeason() const { return goalsScoredTotal; }
    /// Only the competitions he has scored in.
    const CompetitionMap<int>& GoalsByCompetition() const { return goalsScored; }
    void Reset() {
        goalsScored.Clear();
        goalsScoredTotal = 0;
    }

    void Serialize(auto& archive) {
        goalsScored.SerializeAs("goalsScored", archive);
        archive("goalsScoredTotal", goalsScoredTotal);
    }

private:
    CompetitionMap<int> goalsScored;
    int goalsScoredTotal = 0;
};

/// A player's career in numbers.
struct PlayerHistory {
    int goalsScored = 0;
    int redCards = 0;
    int yellowCards = 0;
    int injuries = 0;
    int matchesPlayed = 0;

    void Serialize(auto& archive) {
        archive("goalsScored", goalsScored);
        archive("redCards", redCards);
        archive("yellowCards", yellowCards);
        archive("injuries", injuries);
        archive("matchesPlayed", matchesPlayed);
    }
};
