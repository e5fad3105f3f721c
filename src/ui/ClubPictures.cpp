/*
 * Turns clubs, coaches and match scores into sprite names, colours and markup. For a `Team` the
 * database record is looked up first; a logo then falls back to the shirt, and a missing or
 * standard shirt to the standard one in the club's colour. The overloads for `DbTeam` already have
 * the record and skip the search, while those for `Coach` pass on to his club. No result is kept
 * here, so each call follows the present state of the database and the match.
 */
#include "ui/ClubPictures.h"

#include <fmt/core.h>

#include "model/club/Team.h"
#include "model/coach/Coach.h"
#include "model/database/LoadAndSavingTeams.h"
#include "model/database/LoadLogosAndShirts.h"
#include "model/match/Match.h"
#include "services/ConfigManager.h"
#include "services/util/Arithmetic.h"
#include "ui/Markup.h"
#include "ui/Sprites.h"

namespace {

constexpr const char* GENERIC_HUMAN_ICON = "person";

/// Null when the club is no longer in the teams database.
const DbTeam* RecordOf(const Team* team) {
    const DbTeams& teams = LoadAndSavingTeams::instance->teams;
    // Any index outside the list, negative ones included, becomes null, so both the hint and the
    // result of the search can be passed in unchecked.
    const auto at = [&teams](int index) {
        return index >= 0 && index < std::ssize(teams.AllTeams) ? &teams.AllTeams[index] : nullptr;
    };
    // The index is only a hint, and a record that once had the ID may be a kept copy of the club that has it now.
    const DbTeam* hinted = at(team->dbTeamIndex);
    // The hint counts only if the record there has the club's ID. If the hint is 12 but record 12
    // has another ID, the search by ID decides. The pointer leads into the list itself, so it
    // should not be kept beyond the moment.
    if (hinted && hinted->teamID == team->dbTeamID) {
        return hinted;
    }
    return at(teams.FindTeamIndex(team->dbTeamID));
}

// Only the standard shirt is tinted; a shirt of the club's own has its colours already. A null
// record is treated like a record with the standard shirt.
std::string ShirtSprite(const DbTeam* record, Color clubColor) {
    const Picture standard = LoadLogosAndShirts::StandardShirt();
    const Picture shirt = record ? record->Shirt() : standard;
    return shirt == standard ? Sprites::Tinted(Sprites::Of(shirt), clubColor) : Sprites::Of(shirt);
}

std::string LogoSprite(const DbTeam* record, Color clubColor) {
    std::string logo = record ? Sprites::Of(record->Logo()) : "";
    // An empty sprite name is the sign that there is no logo, whether the record is missing or has
    // none.
    return logo.empty() ? ShirtSprite(record, clubColor) : logo;
}

std::string FlagOf(const Team* team) {
    return LoadAndSavingTeams::instance->countries.FindFlagByCountryCode(team->CountryCode());
}

}  // namespace

std::string DrawLogoOnImage(const Team* team) {
    return LogoSprite(RecordOf(team), team->backgroundColor);
}

std::string DrawLogoOnImage(const DbTeam& record) {
    return LogoSprite(&record, record.backColor);
}

std::string DrawLogoOnImage(const Coach* coach) {
    return coach->MyTeam() ? DrawLogoOnImage(coach->MyTeam()) : GENERIC_HUMAN_ICON;
}

std::string DrawShirtOnImage(const Team* team) {
    return ShirtSprite(RecordOf(team), team->backgroundColor);
}

std::string DrawShirtOnImage(const DbTeam& record) {
    return ShirtSprite(&record, record.backColor);
}

std::string DrawShirtOnImage(const Coach* coach) {
    return coach->MyTeam() ? DrawShirtOnImage(coach->MyTeam()) : GENERIC_HUMAN_ICON;
}

std::string DrawCountryFlagOnImage(const Team* team) {
    // A club without a record gets the shirt, which for it is the tinted standard one.
    return RecordOf(team) ? FlagOf(team) : DrawShirtOnImage(team);
}

std::string DrawDefaultCountryFLagOnImage(const Team* team) {
    return RecordOf(team) ? FlagOf(team) : LoadAndSavingTeams::instance->countries.defaultCountryFlag;
}

Color GetCoachTextColor(const Coach* coach) {
    const ConfigManager& style = *ConfigManager::instance;
    // A null coach gets the standard colour, so the overload for a team needs no test of its own.
    // The picture functions, by contrast, need a coach.
    return coach && coach->human ? style.COLOR_COACH_HUMAN : style.COLOR_COACH_STANDARD;
}

Color GetCoachTextColor(const Team* team) {
    return GetCoachTextColor(team->MyCoach());
}

// Green rises while red falls, each clamped to 0 to 255. Morale 25 gives red 255 and green 0;
// morale 50 gives 250 of both, a yellow; morale 100 gives red 100 and green 255.
Color GetMoraleColor(const Team* team) {
    const int morale = team->Morale();
    return Color::FromBytes(Util::Clamp(400 - 3 * morale, 0, 255), Util::Clamp(10 * morale - 250, 0, 255), 0);
}

std::string GetGoalsString(const Match* match, bool isHome) {
    const Team* team = match->Side(isHome);
    const TeamMatch& side = team->teamMatch;
    // A shoot-out takes precedence over the second leg: once it has begun, its goals alone are
    // shown, without those of either leg.
    if (match->IsKnockOut() && side.penaltyShootoutStatus != PenaltyShootoutStatus::None) {
        return std::to_string(side.penaltyShootoutGoals);
    }
    if (match->calEntry.matchType != MatchType::CupSecondLeg) {
        return std::to_string(side.goals);
    }
    // Font size 1 is seven tenths of the label's.
    const std::string firstLeg = fmt::format(
        "<font size=\"1\">{0}</font>",
        Markup::Colored(std::to_string(match->GoalsFirstLeg(team)), ConfigManager::instance->COLOR_GOALS_FIRST_LEG));
    // The first leg stands on the left for the home side and on the right for the away side. With
    // 2 goals then and 1 now, home reads 2 1 and away 1 2, the 2 being small in both.
    return isHome ? fmt::format("{0}&nbsp;&nbsp;{1}", firstLeg, side.goals)
                  : fmt::format("{1}&nbsp;&nbsp;{0}", firstLeg, side.goals);
}

// Uses the same status as `GetGoalBackgroundColor`, so text and background change together. During
// a shoot-out the result decides, and only outside one does a human coach's club get its own
// colour.
Color GetGoalTextColor(const Team* team) {
    const ConfigManager& style = *ConfigManager::instance;
    switch (team->teamMatch.penaltyShootoutStatus) {
        case PenaltyShootoutStatus::Lost:
            return style.COLOR_GOAL_PENALTY_SHOOTOUT_LOST_TEXT;
        case PenaltyShootoutStatus::Won:
            return style.COLOR_GOAL_PENALTY_SHOOTOUT_WON_TEXT;
        case PenaltyShootoutStatus::Shooting:
            return style.COLOR_GOAL_STANDARD_TEXT;
        default:
            return team->HasHumanCoach() ? style.COLOR_GOAL_HUMAN : style.COLOR_GOAL_STANDARD_TEXT;
    }
}

Color GetGoalBackgroundColor(const Team* team) {
    const ConfigManager& style = *ConfigManager::instance;
    switch (team->teamMatch.penaltyShootoutStatus) {
        case PenaltyShootoutStatus::Lost:
            return style.COLOR_GOAL_PENALTY_SHOOTOUT_LOST_BACKGROUND;
        case PenaltyShootoutStatus::Won:
            return style.COLOR_GOAL_PENALTY_SHOOTOUT_WON_BACKGROUND;
        case PenaltyShootoutStatus::Shooting:
            return style.COLOR_GOAL_STANDARD_BACKGROUND;
        // Outside a shoot-out the result is a default `Color`, not one from the configuration.
        default:
            return {};
    }
}
