/*
 * Turns news from the coach market into a line of text and back, and classifies it by which links
 * are set. The line holds ids, so reading it needs a World in which the coaches and clubs can be
 * looked up.
 */
#include "model/coach/CoachEventNews.h"

#include <fmt/core.h>

#include "model/club/Team.h"
#include "model/coach/Coach.h"
#include "model/object/SaveString.h"
#include "model/world/World.h"

CoachEventNews CoachEventNews::FromSaveString(std::string_view saveString) {
    const SaveString fields(saveString);
    const World& world = *World::instance;
    // The positions follow ToSaveString, not the order of the struct: the hired coach is field 4,
    // after the invited coach and his club.
    return {.coachFired = world.FindCoachByID(fields.ID(0)),
            .coachHired = world.FindCoachByID(fields.ID(4)),
            .coachInvited = world.FindCoachByID(fields.ID(2)),
            .teamFired = world.FindTeamByID(fields.ID(1)),
            .teamInvited = world.FindTeamByID(fields.ID(3)),
            .isResign = fields.Flag(5)};
}

std::string CoachEventNews::ToSaveString() const {
    const auto id = [](const ZubObject* object) { return object != nullptr ? object->ID() : ZubObject::NO_ID; };
    return fmt::format("{0};{1};{2};{3};{4};{5}", id(coachFired), id(teamFired), id(coachInvited), id(teamInvited),
                       id(coachHired), isResign ? "True" : "False");
}

CoachNewsType CoachEventNews::GetNewsType() const {
    using enum CoachNewsType;
    // The invited coach is tested first, since such news may also name a hired coach who takes the
    // post left behind.
    if (coachInvited != nullptr) {
        return coachFired != nullptr ? FiredInvited : Invited;
    }
    if (coachHired != nullptr) {
        return coachFired != nullptr ? FiredNotInvited : Hired;
    }
    return isResign ? Resigned : Fired;
}

// A fired coach with a hired or invited successor gives 2; a dismissal alone, or a hiring alone,
// gives 1.
int CoachEventNews::GetNumNews() const {
    return coachFired != nullptr && (coachInvited != nullptr || coachHired != nullptr) ? 2 : 1;
}
