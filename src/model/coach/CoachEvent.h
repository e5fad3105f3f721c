#pragma once

#include <cstdint>
#include <string>

class Competition;
class Division;
class Player;
class Team;

/// Save files store the values. Match results earn ranking points but do not join a coach's history.
enum class CoachEventType {
    Started,
    Hired,
    Fired,
    Invited,
    Resigned,
    DivisionUp,
    DivisionDown,
    Excluded,
    CompetitionWon,
    CompetitionSecond,
    CompetitionThird,
    BestScorer,
    HomeWin,
    HomeDraw,
    HomeLost,
    AwayWin,
    AwayDraw,
    AwayLost,
};

/// The two text columns of a row in a coach's history.
enum class CoachEventShortDescription { Event, Desc };

/// Whom or what an event is about, beyond its competition: `{.division = upper}`.
struct CoachEventParameters {
    Team* team = nullptr;          ///< The club that hired, fired or invited.
    Division* division = nullptr;  ///< The division reached or left, or the one a top scorer played in.
    Player* player = nullptr;      ///< The top scorer.
};

/// Something that happened in a coach's career: a promotion, a place on a podium, a top scorer in his squad.
struct CoachEvent {
    CoachEvent() = default;
    /// Promotions, relegations and podium places wait to be announced, unless `mayAnnounce` forbids it.
    CoachEvent(CoachEventType type, Competition* inCompetition, int season, std::int64_t prize,
               CoachEventParameters about, bool mayAnnounce = true);
    /// An event that only explains a line of a bank statement.
    CoachEvent(CoachEventType type, Competition* inCompetition, CoachEventParameters about);

    static bool ShallAddToHistory(CoachEventType type);

    // Texts (CoachEventTexts.cpp)
    std::string GetTitleText() const;
    std::string GetMessageText(const std::string& coachName) const;
    std::string GetShortDescription(CoachEventShortDescription description, bool lineBreaks) const;
    std::string GetTransactionText() const;
    std::string GetFullDescription() const;

    Competition* competition = nullptr;  ///< May be null.
    CoachEventType coachEventType = CoachEventType::Started;
    int seasonNumber = 0;
    CoachEventParameters parameters;
    std::int64_t prizeMoney = 0;
    bool shallAnnounce = false;  ///< Its coach has not been told yet.

    void Serialize(auto& archive) {
        archive("competition", competition);
        archive("coachEventType", coachEventType);
        archive("seasonNumber", seasonNumber);
        archive("team", parameters.team);
        archive("division", parameters.division);
        archive("player", parameters.player);
        archive("prizeMoney", prizeMoney);
        archive("shallAnnounce", shallAnnounce);
    }
};

/// The ranking points an event earns, scaled by the weight of its competition when it has one.
std::int64_t SocialPointsValue(CoachEventType eventType, const Competition* competition);
