/*
 * Prepares a fixture and tells which kind of coach takes part in it. The constructor settles the
 * competition before it works out attendance and ticket price, because both use that competition's
 * factors. It does so once, so later changes in morale or ticket prices don't touch a match that
 * already exists. Both clubs must be given.
 */
#include "model/match/Match.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

#include <fmt/core.h>

#include "model/club/Team.h"
#include "model/competition/Competition.h"
#include "platform/Enums.h"
#include "platform/Numbers.h"
#include "services/util/Arithmetic.h"
#include "services/util/Random.h"

namespace {

constexpr int WALK_UP_SPECTATORS_MAX = 5000;
constexpr float ATTENDANCE_SKILL_EXPONENT = 1.2F;
constexpr float SPECTATORS_PER_SKILL = 25;

}  // namespace

Match::Match(Division* inDivision, Team* home, Team* away, const GlobalCalendarEntry& day)
    : homeTeam(home),
      awayTeam(away),
      calEntry(day),
      competition(day.competition != nullptr ? day.competition : home->FindCompetition(day.competitionType)),
      division(inDivision) {
    ComputeAttendance();
    ComputeTicketPrice();
}

void Match::ComputeAttendance() {
    // Lies between 0.8 and 1.2 for a random value from 0 to 1.
    const float turnout = 1.2F - 0.4F * Single(Util::GetRandomDouble());
    const float walkUps = Single(Util::GetRandomInt(WALK_UP_SPECTATORS_MAX));
    const float appeal =
        std::pow(Single(2 * homeTeam->averageSkill + awayTeam->averageSkill), ATTENDANCE_SKILL_EXPONENT);
    // Two clubs at full morale give 4, and two at half of it give 2.
    const float mood = Single(2 * (homeTeam->Morale() + awayTeam->Morale())) / TEAM_MORALE_MAX;
    const float demand =
        appeal * SPECTATORS_PER_SKILL * mood * turnout * competition->configuration.attendanceFactor + walkUps;
    // The stadium's seats are the upper limit, however high the demand.
    attendance = TruncateToInt64(Util::Clamp(demand, 0, Single(homeTeam->stadium.NumberSeats())));
}

void Match::ComputeTicketPrice() {
    const float home = homeTeam->myTicketPrice;
    const float away = awayTeam->myTicketPrice;
    float price = 0;
    switch (calEntry.matchType) {
        case MatchType::League:
            // The home club's price weighs four times the visitors'. Prices of 20 and 10 give 18
            // in the league, 15 for one of two cup legs and 30 for a single-leg tie.
            price = (4 * home + away) / 5;
            break;
        case MatchType::CupFirstLeg:
        case MatchType::CupSecondLeg:
            price = (home + away) * 0.5F;
            break;
        case MatchType::CupSingleLeg:
            price = home + away;
            break;
        default: {
            const std::string_view name = EnumName(calEntry.matchType);
            // A value without a name is reported by its number, so the message still tells which
            // one it was.
            throw std::invalid_argument(
                fmt::format("Match.ComputeTicketPrice(), matchType={0} unknown.",
                            name.empty() ? std::to_string(static_cast<int>(calEntry.matchType)) : std::string(name)));
        }
    }
    // The fraction is cut off, and a ticket costs at least 1 even with a very small factor.
    ticketPrice = std::max<std::int64_t>(TruncateToInt64(price * competition->configuration.ticketPriceFactor), 1);
}

bool Match::HasPresentCoach(SimulationFlag simulationFlag) const {
    return homeTeam->HasPresentCoach(simulationFlag) || awayTeam->HasPresentCoach(simulationFlag);
}

bool Match::HasHumanCoach() const {
    return homeTeam->HasHumanCoach() || awayTeam->HasHumanCoach();
}

const MatchEvent* Match::GetLastPrintableEvent() const {
    // Searches from the newest event back and skips those that are not printable, so null can also
    // mean that none of the events so far is printable.
    const auto found = std::find_if(eventList.rbegin(), eventList.rend(), std::mem_fn(&MatchEvent::Printable));
    return found != eventList.rend() ? &*found : nullptr;
}

void Match::PreMatch() {
    homeTeam->PreMatch();
    awayTeam->PreMatch();
}
