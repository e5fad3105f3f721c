/*
 * Turns the stored options into a choice of countries and league shapes, answers questions about
 * it, and writes it back. The constructor reads the options and the countries database; the
 * selection then lives in `countries`, from which the counts and lists are worked out afresh on
 * each call. `Apply` is the one step that changes the career's properties and the options, so a
 * choice that is dropped leaves both as they were.
 */
#include "engine/NewGameChoice.h"

#include <algorithm>

#include "model/competition/Calendars.h"
#include "model/database/LoadAndSavingTeams.h"
#include "model/world/World.h"
#include "platform/Enums.h"
#include "platform/Text.h"
#include "services/ZubafonOptions.h"

namespace {

constexpr int SUPER_LEAGUE_COUNTRIES_MIN = 2;

NewGameChoice::LeagueShape LastShape(CompetitionType type) {
    const ZubafonOptions& options = *ZubafonOptions::instance;
    const auto& sizes = Calendars::divisionConfigurations;
    // The options hold the number of teams, not the index, so the size is looked up again. One
    // that is no longer on offer falls back to the first.
    const auto size = std::ranges::find(sizes, options.lastChoiceTeamsPerDivision[EnumIndex(type)]);
    return {.sizeIndex = size == sizes.end() ? 0 : static_cast<int>(size - sizes.begin()),
            .divisions = options.numDivisionsLeagueMax[EnumIndex(type)],
            .divisionsMin = options.numDivisionsLeagueMin[EnumIndex(type)]};
}

// The career gets the index and the options get the team count, which is what `LastShape` searches
// for. `divisionsMin` is only read, so it is not written back.
void ApplyShape(CompetitionType type, const NewGameChoice::LeagueShape& shape) {
    World::instance->properties.divConfigIndex[EnumIndex(type)] = shape.sizeIndex;
    ZubafonOptions::instance->lastChoiceTeamsPerDivision[EnumIndex(type)] = shape.TeamsPerDivision();
    ZubafonOptions::instance->numDivisionsLeagueMax[EnumIndex(type)] = shape.divisions;
}

}  // namespace

int NewGameChoice::CountryOnOffer::NumberOfTeams() const {
    return country->numberOfTeamsValid;
}

int NewGameChoice::LeagueShape::TeamsPerDivision() const {
    return Calendars::divisionConfigurations.at(sizeIndex);
}

NewGameChoice::NewGameChoice()
    : nationalLeague(LastShape(CompetitionType::NationalLeague)),
      superLeague(LastShape(CompetitionType::SuperLeague)),
      playRegionalLeagues(ZubafonOptions::instance->playRegionalLeagues),
      playInternationalLeagues(ZubafonOptions::instance->playInternationalLeagues),
      playSuperLeague(ZubafonOptions::instance->playSuperLeague) {
    // `Apply` ends each code with a semicolon, so "A;B;" would leave an empty last piece if those
    // were kept. With no codes stored, the list is empty and every selectable country starts
    // selected.
    const std::vector<std::string> lastCodes =
        Text::Split(ZubafonOptions::instance->newGameCountries, ';', Text::EmptyPieces::Drop);
    // The offers point into this vector, so it must not be changed while a choice is in use.
    const std::vector<DbCountry>& all = LoadAndSavingTeams::instance->countries.allCountries;
    for (int index = 0; index < std::ssize(all); ++index) {
        CountryOnOffer offer{&all[index], index, false};
        offer.selected =
            offer.IsSelectable() && (lastCodes.empty() || std::ranges::count(lastCodes, all[index].code) > 0);
        // A country with one club is listed but cannot be selected. Since countries without clubs
        // are left out, a place in `countries` may differ from `countryIndex`.
        if (offer.NumberOfTeams() > 0) {
            countries.push_back(offer);
        }
    }
}

void NewGameChoice::SelectAll(bool selected) {
    for (CountryOnOffer& offer : countries) {
        offer.selected = selected && offer.IsSelectable();
    }
}

int NewGameChoice::SelectableCount() const {
    return static_cast<int>(std::ranges::count_if(countries, &CountryOnOffer::IsSelectable));
}

std::vector<int> NewGameChoice::GetSelectedCountryIndexes() const {
    std::vector<int> indexes;
    for (const CountryOnOffer& offer : countries) {
        if (offer.selected) {
            indexes.push_back(offer.countryIndex);
        }
    }
    return indexes;
}

int NewGameChoice::SelectedTeamsCount() const {
    int count = 0;
    // Clubs of countries too small for a national division count as well, because the super league
    // can draw on them.
    for (const CountryOnOffer& offer : countries) {
        count += offer.selected ? offer.NumberOfTeams() : 0;
    }
    return count;
}

bool NewGameChoice::IsTooSmall(const CountryOnOffer& offer) const {
    // An exact fit is enough: 16 clubs fill a division of 16, 15 do not.
    return offer.NumberOfTeams() < nationalLeague.TeamsPerDivision();
}

std::vector<const DbCountry*> NewGameChoice::SelectedCountries(bool tooSmall) const {
    std::vector<const DbCountry*> found;
    for (const CountryOnOffer& offer : countries) {
        if (offer.selected && IsTooSmall(offer) == tooSmall) {
            found.push_back(offer.country);
        }
    }
    return found;
}

std::vector<const DbCountry*> NewGameChoice::GetIncludedCountries() const {
    return SelectedCountries(false);
}

std::vector<const DbCountry*> NewGameChoice::GetExcludedCountries() const {
    return SelectedCountries(true);
}

bool NewGameChoice::GameIsPlayable() const {
    // With national divisions of 16 and a super league of 20, countries of 16 and 4 clubs will do:
    // the first fills a national division, and together they reach two countries and 20 clubs.
    const bool fillsSuperLeague = std::ssize(GetSelectedCountryIndexes()) >= SUPER_LEAGUE_COUNTRIES_MIN &&
                                  SelectedTeamsCount() >= superLeague.TeamsPerDivision();
    return !GetIncludedCountries().empty() && (!playSuperLeague || fillsSuperLeague);
}

void NewGameChoice::Apply() const {
    ZubafonOptions& options = *ZubafonOptions::instance;
    GameProperties& career = World::instance->properties;
    career.playRegionalLeagues = options.playRegionalLeagues = playRegionalLeagues;
    career.playInternationalLeagues = options.playInternationalLeagues = playInternationalLeagues;
    career.playSuperLeague = options.playSuperLeague = playSuperLeague;
    ApplyShape(CompetitionType::NationalLeague, nationalLeague);
    ApplyShape(CompetitionType::SuperLeague, superLeague);
    options.newGameCountries.clear();
    for (const CountryOnOffer& offer : countries) {
        if (offer.selected) {
            options.newGameCountries += offer.country->code + ";";
        }
    }
    options.SaveOptions();
}
