/*
 * Builds career events and works out what they are worth in ranking points. An event is fixed at
 * construction, including whether it still has to be announced, while history membership and
 * points depend on the type and can be asked without an event. Several decisions compare types by
 * their position in CoachEventType, so the order of that enum matters here.
 */
#include "model/coach/CoachEvent.h"

#include "model/GameConstants.h"
#include "model/competition/Competition.h"
#include "platform/Numbers.h"

namespace {

std::int64_t BaseSocialPoints(CoachEventType type) {
    switch (type) {
        using enum CoachEventType;
        case Resigned:
            return SOCIAL_POINTS_RESIGN;
        case DivisionUp:
            return SOCIAL_POINTS_DIVISION_UP;
        case DivisionDown:
        case Excluded:
            return SOCIAL_POINTS_DIVISION_DOWN;
        case CompetitionWon:
            return SOCIAL_POINTS_LEAGUE_WIN;
        case CompetitionSecond:
            return SOCIAL_POINTS_LEAGUE_SECOND;
        case CompetitionThird:
            return SOCIAL_POINTS_LEAGUE_THIRD;
        case BestScorer:
            return SOCIAL_POINTS_BEST_STRIKER;
        case HomeWin:
            return SOCIAL_POINTS_MATCH_HOME_WIN;
        case HomeDraw:
            return SOCIAL_POINTS_MATCH_HOME_DRAW;
        case AwayWin:
            return SOCIAL_POINTS_MATCH_AWAY_WIN;
        case AwayDraw:
            return SOCIAL_POINTS_MATCH_AWAY_DRAW;
        // Types without a case earn nothing, among them lost matches, hirings and dismissals.
        default:
            return 0;
    }
}

}  // namespace

// The range test covers DivisionUp, DivisionDown, Excluded and the three podium places. A type
// inserted between them would be announced too.
CoachEvent::CoachEvent(CoachEventType type, Competition* inCompetition, int season, std::int64_t prize,
                       CoachEventParameters about, bool mayAnnounce)
    : competition(inCompetition),
      coachEventType(type),
      seasonNumber(season),
      parameters(about),
      prizeMoney(prize),
      shallAnnounce(mayAnnounce && type >= CoachEventType::DivisionUp && type <= CoachEventType::CompetitionThird) {}

CoachEvent::CoachEvent(CoachEventType type, Competition* inCompetition, CoachEventParameters about)
    : CoachEvent(type, inCompetition, 0, 0, about, false) {}

// Relies on the match results standing after BestScorer in the enum; a new type placed after them
// stays out of the history.
bool CoachEvent::ShallAddToHistory(CoachEventType type) {
    return type <= CoachEventType::BestScorer;
}

std::int64_t SocialPointsValue(CoachEventType eventType, const Competition* competition) {
    const std::int64_t points = BaseSocialPoints(eventType);
    // The fraction is dropped after scaling: 5 points with a multiplier of 1.5 give 7.5, which
    // counts as 7. Without a competition the base value stands.
    return competition != nullptr ? TruncateToInt64(Single(points) * competition->PrizeMultiplier()) : points;
}
