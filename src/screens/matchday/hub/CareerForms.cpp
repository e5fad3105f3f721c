/*
 * Fills read-only forms with figures of the current career: a ranking of coaches and a summary of
 * how much data the world holds. Both take their numbers from `World::instance`, which must be
 * set, and turn them into text at once, so an open form does not follow later changes.
 */
#include "screens/matchday/hub/CareerForms.h"

#include <fmt/core.h>

#include "model/coach/Coach.h"
#include "model/world/World.h"
#include "services/ListOfParameters.h"
#include "services/util/Texts.h"
#include "ui/ScreenController.h"
#include "ui/form/ParametersView.h"

namespace {

// The label may be a text key or finished text, as the rank with a name or `ZubObject.lastUsedID`
// below.
void AddFigure(ListOfParameters& form, const std::string& label, std::int64_t figure) {
    form.RegisterReadOnlyParameter(label, Util::AttendanceString(figure), TextAlignment::Right);
}

}  // namespace

void ScreenController::ShowCoachRanking() {
    // A local list, so that sorting it leaves the world's own order alone.
    ListOfCoaches coaches = World::instance->allCoaches;
    coaches.SortByCurrentSocialPointsDesc();
    const auto form = std::make_shared<ListOfParameters>();
    std::set<std::string> humanRows;
    int rank = 0;
    for (const Coach* coach : coaches) {
        // The rank counts coaches that get no row too. Were the limit 20, a human coach at rank 57
        // would stand in row 21 and still be labelled 57.
        if (++rank <= SOCIAL_STANDINGS_MAX || coach->human) {
            AddFigure(*form, fmt::format("{0} {1}", rank, coach->Name()), coach->CurrentSocialPoints());
        }
        // A human coach passes the condition above whatever his rank, so the last row is his.
        // Without that, `back()` would mark another coach's row.
        if (coach->human) {
            humanRows.insert(form->rows.back().id);
        }
    }
    ZubView::Open<ParametersView>("ID:COACHRANKING_TITLE", form, FormAction(), GridViewMode::Normal, false)
        ->Highlight(humanRows);
}

void ShowCareerParameters() {
    const World& world = *World::instance;
    const auto form = std::make_shared<ListOfParameters>();
    form->StartSection("ID:GEN_DATABASE");
    AddFigure(*form, "ID:GEN_NUMBER_OF_TEAMS", world.allTeams.Count());
    AddFigure(*form, "ID:GEN_NUMBER_OF_DIVISIONS", world.allDivisions.Count());
    // Counts teams per division for the national league alone, not for other competitions.
    AddFigure(*form, "ID:GEN_TEAMS_PER_DIVISION", world.TeamsPerDivision(CompetitionType::NationalLeague));
    form->StartSection("ID:GEN_DATA_USAGE");
    AddFigure(*form, "ID:GEN_NUM_BANK_TRANSACTIONS", world.allTeams.NumBankTransactions());
    AddFigure(*form, "ID:GEN_TICKET_INCOME_DATA", world.allTeams.NumTicketIncomeEntries());
    AddFigure(*form, "ID:GEN_NUM_COACH_EVENTS", world.allCoaches.NumCoachEvents());
    AddFigure(*form, "ID:GEN_PLAYER_TRANSFER", world.properties.playerTransferEventList.Count());
    AddFigure(*form, "ID:GEN_COACH_EVENT_NEWS", world.properties.coachEventNews.Count());
    form->StartSection("ID:GEN_INTERNAL_VARS");
    AddFigure(*form, "ZubObject.lastUsedID", ZubObject::lastUsedID);
    Screens().ShowParameterEditor("ID:TEAM_ZUBAFONSHOWPARAMETERSBUTTON", form, {});
}
