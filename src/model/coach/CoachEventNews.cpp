#include "model/coach/CoachEventNews.h"

#include <charconv>

#include <fmt/core.h>

#include "model/club/Team.h"
#include "model/coach/Coach.h"
#include "model/world/World.h"
#include "platform/Text.h"
#include "services/util/Texts.h"

CoachEventNews CoachEventNews::FromSaveString(std::string_view saveString) {
    const std::vector<std::string> fields = Text::Split(saveString, ';');
    const auto id = [&fields](std::size_t index) {
        const std::string field = Util::StringInArray(fields, index, "");
        std::int64_t value = ZubObject::NO_ID;
        std::from_chars(field.data(), field.data() + field.size(), value);
        return value;
    };
    const World& world = *World::instance;
    return {.coachFired = world.FindCoachByID(id(0)),
            .coachHired = world.FindCoachByID(id(4)),
            .coachInvited = world.FindCoachByID(id(2)),
            .teamFired = world.FindTeamByID(id(1)),
            .teamInvited = world.FindTeamByID(id(3)),
            .isResign = Text::ToUpper(Util::StringInArray(fields, 5, "")) == "TRUE"};
}

std::string CoachEventNews::ToSaveString() const {
    const auto id = [](const ZubObject* object) { return object != nullptr ? object->ID() : ZubObject::NO_ID; };
    return fmt::format("{0};{1};{2};{3};{4};{5}", id(coachFired), id(teamFired), id(coachInvited), id(teamInvited),
                       id(coachHired), isResign ? "True" : "False");
}

CoachNewsType CoachEventNews::GetNewsType() const {
    using enum CoachNewsType;
    if (coachInvited != nullptr) {
        return coachFired != nullptr ? FiredInvited : Invited;
    }
    if (coachHired != nullptr) {
        return coachFired != nullptr ? FiredNotInvited : Hired;
    }
    return isResign ? Resigned : Fired;
}

int CoachEventNews::GetNumNews() const {
    return coachFired != nullptr && (coachInvited != nullptr || coachHired != nullptr) ? 2 : 1;
}
