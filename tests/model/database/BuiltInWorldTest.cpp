/*
 * Checks the data that ships with the game: countries with flags, translations and regions, then
 * clubs with names, colours, pictures and squads. The helpers measure the contrast of two colours,
 * judge names and look up packed resources. The fixture loads the stored world afresh for each
 * test, and the loops add a trace with the country code or club ID, so a failure tells which
 * record is at fault.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "model/GameConstants.h"
#include "model/database/LoadAndSavingTeams.h"
#include "platform/Application.h"
#include "platform/Resources.h"
#include "platform/Text.h"
#include "support/TestServices.h"

namespace {

// The relative luminance of the WCAG: each sRGB channel, given from 0 to 1, is made linear and
// then weighted. Black gives 0 and white 1.
double Luminance(const Color& colour) {
    const auto linear = [](double srgb) {
        return srgb <= 0.04045 ? srgb / 12.92 : std::pow((srgb + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
}

double Contrast(const Color& one, const Color& other) {
    // The braces matter: minmax of a list returns values, while the form with two arguments would
    // return references to temporaries that are already gone.
    const auto [darker, lighter] = std::minmax({Luminance(one), Luminance(other)});
    // Ranges from 1 for equal colours to 1.05 / 0.05 = 21 for black and white, whichever comes
    // first.
    return (lighter + 0.05) / (darker + 0.05);
}

/// The world maker numbers a name when its tables have run out of new ones.
bool IsProperName(const std::string& name, std::size_t lengthMax) {
    return Text::Length(name) <= lengthMax && name.find_first_of("0123456789{}[]") == name.npos;
}

bool IsPacked(const std::string& resource) {
    return Resources::Read(resource).has_value();
}

class BuiltInWorld : public testing::Test {
protected:
    TestServices services;
    LoadAndSavingTeams store{services.path};
};

TEST_F(BuiltInWorld, HasEveryCountryWithItsFlagsAndLeaguesOnEveryContinent) {
    const std::string translations = Resources::Join("translations");
    // The semicolon ends the key; without it a code would also be found as the beginning of a
    // longer one.
    const auto isTranslated = [&](const std::string& key) { return translations.find(key + ";") != std::string::npos; };
    std::set<std::string> confederationsWithClubs;
    int leagues = 0;
    for (const DbCountry& country : store.countries.allCountries) {
        SCOPED_TRACE(country.code);
        EXPECT_TRUE(IsPacked(country.flag));
        EXPECT_TRUE(isTranslated("NAC_" + country.code));
        EXPECT_TRUE(isTranslated("CONFEDERATION_" + country.confederationCode));
        EXPECT_TRUE(isTranslated("REGIONALFEDERATION_" + country.regionalFederationCode));
        for (const DbRegion& region : country.regions) {
            EXPECT_TRUE(IsPacked(region.Flag())) << region.code;
            // A region has either no clubs at all or at least four.
            EXPECT_TRUE(region.numberOfTeams == 0 || region.numberOfTeams >= 4) << region.code;
        }
        // Countries without clubs are allowed, but one that has any must have at least 32 valid
        // ones.
        if (country.numberOfTeams > 0) {
            EXPECT_GE(country.numberOfTeamsValid, 32);
            confederationsWithClubs.insert(country.confederationCode);
            ++leagues;
        }
    }
    EXPECT_GE(store.countries.allCountries.size(), 200);
    EXPECT_GE(leagues, 24);
    EXPECT_EQ(confederationsWithClubs, (std::set<std::string>{"AFC", "CAF", "CONCACAF", "CONMEBOL", "OFC", "UEFA"}));
    EXPECT_TRUE(IsPacked(store.confederations.FindFlagByConfederationCode("FIFA")));
}

TEST_F(BuiltInWorld, EveryClubIsReadyToPlayAndUnlikeAnyOther) {
    EXPECT_TRUE(store.teamsFactory.saved);
    EXPECT_EQ(store.teamsFactory.appVersion, Application::Version());
    ASSERT_GE(store.teams.AllTeams.size(), 1000);

    // One set for the whole world and for all kinds of name, so a coach cannot share a name with a
    // club either.
    std::set<std::string> taken;
    for (const DbTeam& club : store.teams.AllTeams) {
        SCOPED_TRACE(club.teamID);
        ASSERT_TRUE(club.isTeamValid);
        for (const std::string& identity : {club.teamID, club.shortName, club.coach}) {
            EXPECT_TRUE(taken.insert(identity).second) << identity;
        }
        // A career cuts longer names, so the club would go by different names in the editor and in play.
        EXPECT_TRUE(IsProperName(club.shortName, TEAM_MININAME_LENGTH_MAX)) << club.shortName;
        EXPECT_LE(Text::Length(club.longName), TEAM_NAME_LENGTH_MAX) << club.longName;
        EXPECT_TRUE(IsProperName(club.coach, COACH_NAME_LENGTH_MAX)) << club.coach;
        // Index 0 stands for clubs without a known region, so only clubs of countries with
        // regional play may be above it, and those must be.
        EXPECT_EQ(club.RegionIndex() > 0, store.countries.CountryAt(club.CountryIndex())->playRegional);
        // 4.5 is the lowest ratio that WCAG level AA accepts for text of normal size.
        EXPECT_GE(Contrast(club.textColor, club.backColor), 4.5);
        EXPECT_TRUE(IsPacked(club.Logo().resource));
        EXPECT_TRUE(IsPacked(club.Shirt().resource));

        std::set<PlayerPosition> positions;
        for (const DbPlayer& player : club.players) {
            positions.insert(player.position);
            EXPECT_GE(player.CountryIndex(), 0);
            EXPECT_TRUE(IsProperName(player.name, PLAYER_NAME_LENGTH_MAX)) << player.name;
            // The country code goes in front, so two countries may have a player of the same name
            // but one country may not.
            EXPECT_TRUE(taken.insert(club.countryCode + player.name).second) << player.name;
        }
        // The set holds each position once, so the squad must cover eleven different ones.
        EXPECT_EQ(positions.size(), 11);
        EXPECT_TRUE(club.players.size() >= 20 && club.players.size() <= 26);
    }
}

}  // namespace
