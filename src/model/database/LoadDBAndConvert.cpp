/*
 * Rebuilds the running world from the stored records in three passes: confederations with their
 * regional federations, countries with their regions, then clubs with their coach and players. The
 * order matters, since each pass looks up by code what an earlier one created. A record whose
 * country, federation or required region cannot be found is logged and left out, and the
 * conversion goes on with the next.
 */
#include "model/database/LoadDBAndConvert.h"

#include <algorithm>
#include <unordered_map>

#include "model/database/LoadAndSavingTeams.h"
#include "model/world/WorldObjects.h"
#include "platform/Log.h"
#include "platform/Numbers.h"

namespace {

/// A club's colours are three bytes each: whatever opacity a team file gives them, they are solid in a career.
Color ClubColor(Color color) {
    // Clamping comes before scaling, so a channel of 1.2 gives 255 and one of -0.1 gives 0, while
    // 0.2 gives 51.
    const auto byte = [](float channel) { return RoundToInt(std::clamp(channel, 0.0F, 1.0F) * 255); };
    return Color::FromBytes(byte(color.r), byte(color.g), byte(color.b));
}

// Holds the state of one conversion: the world being filled and an index of the countries made so
// far. It must be used after the world is cleared, as the index keeps plain pointers to countries
// in that world.
class Converter {
public:
    void AddConfederation(const DbConfederation& record) {
        Confederation* confederation = world.allConfederations.Create(record.code, record.name, Picture{record.Flag()});
        for (const DbRegionalFederation& federation : record.regionalFederations) {
            confederation->AddRegionalFederation(std::make_unique<RegionalFederation>(
                confederation, federation.code, federation.name, Picture{federation.Flag()}));
        }
    }

    void AddCountry(const DbCountry& record) {
        Confederation* confederation = world.allConfederations.FindByCode(record.confederationCode);
        RegionalFederation* federation =
            world.allRegionalFederations.FindByCode(confederation, record.regionalFederationCode);
        // A country left out here never enters the index, so its clubs are skipped later too, and
        // players born there take their club's country.
        if (federation == nullptr) {
            Log::Error("LoadDBAndConvert: skipping country '{0}': its regional federation is unknown", record.code);
            return;
        }
        Country* country = world.allCountries.Create(confederation, federation, record.code, record.playRegional,
                                                     Picture{record.Flag()});
        // If two records share a code, emplace keeps the first, and clubs and players with that
        // code go to that country.
        countriesByCode.emplace(record.code, country);
        confederation->AddCountry(country);
        federation->AddCountry(country);
        for (const DbRegion& region : record.regions) {
            country->AddRegion(std::make_unique<Region>(country, region.code, region.fullName, region.championshipName,
                                                        Picture{region.Flag()}));
        }
    }

    void AddTeam(const DbTeam& record, int recordIndex) {
        Country* country = CountryOr(record.countryCode, nullptr);
        if (country == nullptr) {
            LogSkipped(record, fmt::format("country code '{0}' not found in allCountries", record.countryCode));
            return;
        }
        Region* region = country->myRegions.FindByCode(country, record.regionCode);
        // A missing region matters only where the country plays regionally; elsewhere the club is
        // created with a null region.
        if (country->playRegional && region == nullptr) {
            LogSkipped(record, fmt::format("region code '{0}' not found in country '{1}'", record.regionCode,
                                           record.countryCode));
            return;
        }

        // Coach and players are created only after both checks, so a skipped club leaves nobody
        // behind in the world.
        Coach* coach = world.allCoaches.Create(record.coach, record.level);
        ListOfPlayers squad;
        for (const DbPlayer& player : record.players) {
            // An unknown birth country falls back to the club's own instead of costing the club a
            // player. Each player starts from the club's level.
            squad.Add(world.allPlayers.Create(player.name, player.isStar, player.position, player.behaviour,
                                              CountryOr(player.countryCode, country), record.level));
        }
        Team* team = world.allTeams.Create(record.teamID, recordIndex, record.longName, record.shortName,
                                           ClubColor(record.textColor), ClubColor(record.backColor), record.level,
                                           squad, country, region);
        team->SetCoach(coach);
        team->usesStandardShirt = !record.HasShirtFile();
        country->AddActiveTeam(team);
    }

private:
    Country* CountryOr(const std::string& code, Country* fallback) const {
        const auto found = countriesByCode.find(code);
        return found != countriesByCode.end() ? found->second : fallback;
    }

    static void LogSkipped(const DbTeam& record, const std::string& reason) {
        Log::Warning("LoadDBAndConvert: skipping team '{0}' (ID={1}): {2}", record.longName, record.teamID, reason);
    }

    World& world = *World::instance;
    std::unordered_map<std::string, Country*> countriesByCode;
};

}  // namespace

void LoadDBAndConvert::ConvertDBTeamsIntoTeams(const std::vector<int>& countryIndexes) {
    World::instance->ClearData();
    LoadAndSavingTeams& store = *LoadAndSavingTeams::instance;
    Converter converter;
    for (const DbConfederation& confederation : store.confederations.allConfederations) {
        converter.AddConfederation(confederation);
    }
    for (const DbCountry& country : store.countries.allCountries) {
        converter.AddCountry(country);
    }
    std::vector<DbTeam>& records = store.teams.AllTeams;
    // The index is the position in the stored list, not a count of converted clubs: if record 0 is
    // left out, record 1 still passes 1.
    for (int i = 0; i < std::ssize(records); ++i) {
        if (TeamIsValid(records[i], countryIndexes)) {
            converter.AddTeam(records[i], i);
        }
    }
}

bool LoadDBAndConvert::TeamIsValid(DbTeam& team, const std::vector<int>& countryIndexes) {
    // The country is tested first, so clubs from other countries are never validated. An empty
    // list of indexes lets no club through.
    return std::ranges::find(countryIndexes, team.CountryIndex()) != countryIndexes.end() && team.IsTeamValid();
}
