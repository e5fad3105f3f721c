#pragma once

#include "ui/TimedView.h"

/// A screen made of every part of the kit, for the tests and the tour. Its first tab is a squad of 5,000 players, its
/// second a set of league tables, its third a form and its fourth an empty list.
class KitSample : public TimedView {
public:
    void Initialize();
    void FillTables(int divisions, int clubs, const std::string& title);

    int rowsBuilt = 0;
    int tableRowsBuilt = 0;
    std::vector<std::string> presses;
};
