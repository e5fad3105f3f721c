/*
 * Fills one list with the excluded countries first and the included ones after them, each row
 * carrying its translated section title, and runs the caller's action once the player presses Yes.
 */
#include "shell/newgame/LeagueAlertPopUp.h"

#include "model/database/DbCountries.h"
#include "services/LanguageController.h"
#include "ui/ScreenController.h"

namespace {

void AddCountryAlertRows(std::vector<Row>& rows, const std::vector<const DbCountry*>& countries, const char* section) {
    for (const DbCountry* country : countries) {
        rows.push_back({{"section", Translate(section)}, {"flag", country->Flag()}, {"countryName", country->Name()}});
    }
}

}  // namespace

void LeagueAlertPopUp::Initialize(const std::vector<const DbCountry*>& includedCountries,
                                  const std::vector<const DbCountry*>& excludedCountries, Action yesAction) {
    std::vector<Row> rows;
    AddCountryAlertRows(rows, excludedCountries, "NEWGAME_ALERT_EXCLUDED");
    AddCountryAlertRows(rows, includedCountries, "NEWGAME_ALERT_INCLUDED");
    SetRows("countries", rows, std::identity());
    // Closes before the action runs: LeaguesPopUp's action goes on to close the view beneath and
    // open the coaches, and this popup should be gone by then.
    Set("YesButton", [this, yesAction] {
        Close();
        RunIfSet(yesAction);
    });
    PlayOpenAnimation();
}

void ScreenController::ShowLeagueAlertPopUp(const std::vector<const DbCountry*>& includedCountries,
                                            const std::vector<const DbCountry*>& excludedCountries, Action yesAction) {
    ZubView::Open<LeagueAlertPopUp>(includedCountries, excludedCountries, std::move(yesAction));
}
