#pragma once

#include "ui/ZubView.h"

/// An adaptive row of buttons and two fitted grids, for the tests of the layouts.
class LayoutSample : public ZubView {
public:
    void Initialize();

    std::vector<std::string> notes;
};
