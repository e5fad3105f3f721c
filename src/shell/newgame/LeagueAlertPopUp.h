#pragma once

#include "ui/ZubView.h"

struct DbCountry;

/// Warns that some of the chosen countries have too few clubs for a national league, so nobody can start there.
class LeagueAlertPopUp : public ZubView {
public:
    void Initialize(const std::vector<const DbCountry*>& includedCountries,
                    const std::vector<const DbCountry*>& excludedCountries, Action yesAction);
};
