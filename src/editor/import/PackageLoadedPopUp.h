#pragma once

#include <vector>

#include "ui/ZubView.h"

struct DbCountry;
struct DbTeams;

/// What a team file or a package says about itself, shown before its clubs are reviewed: who made it and when, and
/// which countries or regions it covers.
class PackageLoadedPopUp : public ZubView {
public:
    void Initialize(const DbTeams& update, const std::vector<const DbCountry*>& countries, Action yesAction);
};
