/*
 * Remembers the rows of human coaches while a list is being filled, then works out how far to
 * scroll to show them. The owner calls Clear, then Record from the top row down, and GoToPosition
 * once the rows are set.
 */
#include "screens/season/CoachScroll.h"

#include "model/club/ListOfTeams.h"
#include "ui/ZubView.h"

CoachScroll::CoachScroll(ZubView& owner, std::string listName) : view(owner), list(std::move(listName)) {
    view.Set("ListResized", [this](int rows) {
        // At least one row, or the first coach would fall outside his own screen in GoToPosition.
        rowsPerScreen = std::max(rows, 1);
        GoToPosition();
    });
}

void CoachScroll::Clear() {
    places.clear();
    presentCoachFlag = false;
}

void CoachScroll::Record(const ListOfTeams& teams, int row, int groupEndRow) {
    const bool isPresent = teams.HasPresentCoach(SimulationFlag::TeamManagement);
    if (isPresent || (!presentCoachFlag && teams.HasHumanCoach())) {
        places.push_back({row, groupEndRow});
    }
    presentCoachFlag = presentCoachFlag || isPresent;
}

void CoachScroll::GoToPosition() const {
    int bottomRow = 0;
    bool inSightAtTop = true;
    for (const Place& place : places) {
        // The furthest the list can go with the first coach still in sight. With 10 rows per
        // screen and coaches in rows 12 and 18 of a group ending at 19, the limit is 21 and the
        // list goes to row 19. A coach in row 25 would be left out.
        const int lowestBottomRow = places.front().row + rowsPerScreen - 1;
        if (place.row <= lowestBottomRow) {
            bottomRow = std::min(place.groupEndRow, lowestBottomRow);
            inSightAtTop = inSightAtTop && place.row < rowsPerScreen;
        }
    }
    // Coaches that show with the list at its top leave it there, with the headings above them.
    view.GoToPosition(list, inSightAtTop ? 0 : bottomRow);
}
