/*
 * Introduces a loaded team file before its clubs are reviewed. The screen controller turns a list
 * of country codes into the store's country records, the pop-up builds its texts and rows from
 * them and from the file's header, and the yes button goes on to the review. The file and the
 * countries are read only while the pop-up is filled; the button keeps nothing but its action.
 */
#include "editor/import/PackageLoadedPopUp.h"

#include <algorithm>

#include <QDate>
#include <QLocale>

#include "model/database/LoadAndSavingTeams.h"
#include "platform/Text.h"
#include "services/LanguageController.h"
#include "ui/ScreenController.h"

namespace {

// A file's header may be of any length; the pop-up shows this much of it.
constexpr std::size_t MAX_LINE_LENGTH = 120;
constexpr std::size_t MAX_DESCRIPTION_LENGTH = 2000;

// Trims before cutting, so that blanks at the start do not use up the length. A line break inside
// the text becomes a space.
std::string OneLine(const std::string& text) {
    return Text::Replace(Text::Left(Text::Trim(text), MAX_LINE_LENGTH), "\n", " ");
}

std::string DayOf(const DbTeams& file) {
    // A file whose date equals the default one counts as undated and gets an empty text.
    if (file.FileDate() == DateTime()) {
        return {};
    }
    // The locale makes the short month name come out in the active language.
    const QLocale language(QString::fromStdString(LanguageController::instance->activeLanguage));
    return language.toString(QDate(file.dateYear, file.dateMonth, file.dateDay), "dd-MMM-yyyy").toStdString();
}

/// Only a file of a single country that lists its clubs by region has any.
std::vector<Row> RegionRows(const DbTeams& file, const std::vector<const DbCountry*>& countries) {
    std::vector<Row> rows;
    if (countries.size() == 1 && countries[0]->canSearchByRegion) {
        for (const DbRegion& region : countries[0]->regions) {
            // One club is enough, and a region with many still gets one row.
            if (std::ranges::count(file.AllTeams, region.code, &DbTeam::regionCode) > 0) {
                rows.push_back({{"flag", region.Flag()}, {"name", region.fullName}});
            }
        }
    }
    return rows;
}

}  // namespace

void PackageLoadedPopUp::Initialize(const DbTeams& update, const std::vector<const DbCountry*>& countries,
                                    Action yesAction) {
    std::vector<Row> countryRows;
    for (const DbCountry* country : countries) {
        countryRows.push_back({{"flag", country->Flag()}, {"name", country->Name()}});
    }
    const std::string title = OneLine(update.fileTitle);
    Set({{"title", title.empty() ? Translate("IMPORT_UNTITLED_FILE") : title},
         {"fileDescription", Text::Left(Text::Trim(update.fileDescription), MAX_DESCRIPTION_LENGTH)},
         {"author", OneLine(update.fileAuthor)},
         {"email", OneLine(update.fileEmail)},
         {"website", OneLine(update.fileWebsite)},
         {"date", DayOf(update)},
         {"teamCount", std::to_string(update.AllTeams.size())},
         {"countries", countryRows},
         {"regions", RegionRows(update, countries)}});
    Set("YesButton", [this, yesAction] {
        // This pop-up closes before the action opens the next one.
        Close();
        RunIfSet(yesAction);
    });
}

void ScreenController::ShowTeamsFileInfoPopUp(const std::string& countriesString) {
    const LoadAndSavingTeams& store = *LoadAndSavingTeams::instance;
    const std::vector<std::string> codes = Text::Split(countriesString, ',');
    std::vector<const DbCountry*> countries;
    // Going through the store's countries instead of the codes gives the rows the store's order,
    // skips unknown codes and lists a repeated code once.
    for (const DbCountry& country : store.countries.allCountries) {
        if (std::ranges::count(codes, country.code) > 0) {
            countries.push_back(&country);
        }
    }
    ZubView::Open<PackageLoadedPopUp>(store.teamsUpdate, countries, [this] { ShowConflictTeamsView(); });
}
