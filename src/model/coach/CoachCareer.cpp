// A coach's history, titles and ranking points.

#include "model/club/Team.h"
#include "model/coach/Coach.h"
#include "model/competition/Competition.h"
#include "model/world/World.h"

// The prize is worked out first because the event carries it, and the same event goes to both the
// history and the club's transaction. A match result skips the history but still reaches the
// points step below.
void Coach::AddEvent(CoachEventType type, Competition* competition, CoachEventParameters args) {
    const std::int64_t prize = competition != nullptr ? competition->PrizeMoneyValue(type) : 0;
    const CoachEvent event(type, competition, World::instance->properties.currentSeasonNumber, prize, args);
    if (CoachEvent::ShallAddToHistory(type)) {
        coachEvents.Add(event);
    }
    // A coach without a club keeps the prize in his recorded event, but no money is booked.
    if (prize > 0 && team != nullptr) {
        team->MoneyTransaction(prize, TransactionType::Prize, true, event);
    }
    if (!onVacation) {
        coachSeason.SetSeasonPoints(coachSeason.SeasonPoints() + SocialPointsValue(type, competition));
    }
}

void Coach::AddCompetitionWon(Competition* competition) {
    ++competitionsWon[competition];
}

bool Coach::HasAnyTitle() const {
    return std::ranges::any_of(titles, [](const auto& title) { return title.value > 0; });
}

int Coach::TotalNumberOfTitles() const {
    int total = 0;
    for (const auto& title : titles) {
        total += title.value;
    }
    return total;
}

int Coach::CompetitionRankPoints() const {
    int points = 0;
    for (const auto& [competition, count] : titles) {
        points += count * competition->RankPointsFactor();
    }
    return points;
}

std::int64_t Coach::CurrentSocialPoints() const {
    return totalSocialPoints + coachSeason.SeasonPoints();
}

// A forced send needs no change in the points. Otherwise changed points wait for a new season,
// unless the last upload failed, which lets them go earlier.
bool Coach::ShallSendSocialPoints(bool newSeason, bool forceSend) const {
    return forceSend || (coachSeason.seasonPointsChanged && (newSeason || errorSendingPoints));
}

// Clears the changed mark alone; the points stay and errorSendingPoints is left as it was.
void Coach::SocialPointsSent() {
    coachSeason.seasonPointsChanged = false;
}
