#pragma once

#include <vector>

struct DbCountry;

/// What a new career's world is to be made of: its countries, the kinds of league, and the shape of their divisions.
/// It starts as the player's last choice, and changes nothing until it is applied.
struct NewGameChoice {
    static constexpr int DIVISIONS_MAX = 10;

    struct CountryOnOffer {
        const DbCountry* country;
        int countryIndex;  ///< In the countries database.
        bool selected;

        int NumberOfTeams() const;
        /// One club has nobody to play against.
        bool IsSelectable() const { return NumberOfTeams() > 1; }
    };

    struct LeagueShape {
        int sizeIndex;  ///< Into `Calendars::divisionConfigurations`.
        int divisions;  ///< At most; a country with few clubs fills fewer.
        int divisionsMin;

        int TeamsPerDivision() const;
    };

    NewGameChoice();

    void SelectAll(bool selected);
    int SelectableCount() const;
    std::vector<int> GetSelectedCountryIndexes() const;
    int SelectedTeamsCount() const;
    /// Its clubs cannot fill a national division.
    bool IsTooSmall(const CountryOnOffer& offer) const;
    /// The selected countries that get a national league, and those that are too small for one.
    std::vector<const DbCountry*> GetIncludedCountries() const;
    std::vector<const DbCountry*> GetExcludedCountries() const;

    /// Some country fills a national division, and a super league has at least two countries and one full division.
    bool GameIsPlayable() const;
    /// Hands the choice to the career that is about to be made, and stores it for the next time.
    void Apply() const;

    std::vector<CountryOnOffer> countries;  ///< Those that have clubs, in database order.
    LeagueShape nationalLeague;
    LeagueShape superLeague;
    bool playRegionalLeagues;
    bool playInternationalLeagues;
    bool playSuperLeague;

private:
    std::vector<const DbCountry*> SelectedCountries(bool tooSmall) const;
};
