#pragma once

#include <string>
#include <vector>

class ListOfTeams;
class ZubView;

/// Brings the human coaches of a list into sight: the first of them, and those after him that fit on the same screen.
/// When they all show with the list at its top, it stays there. Once a present coach has been met, absent ones no
/// longer count. The list's template reports how many rows it has room for with `view.ListResized(rows)`.
class CoachScroll {
public:
    CoachScroll(ZubView& owner, std::string listName);
    CoachScroll(const CoachScroll&) = delete;

    void Clear();
    /// Notes the row of those clubs, if it matters. The list goes on to `groupEndRow` as far as that row stays in
    /// sight.
    void Record(const ListOfTeams& teams, int row, int groupEndRow);
    void GoToPosition() const;

private:
    struct Place {
        int row;
        int groupEndRow;
    };

    ZubView& view;
    std::string list;
    std::vector<Place> places;
    bool presentCoachFlag = false;
    int rowsPerScreen = 1;
};
