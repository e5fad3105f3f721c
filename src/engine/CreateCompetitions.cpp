// The competitions of a new career: a league and a cup for every country, regional championships, the super league,
// and the international cups of Europe and South America with the places that lead to them.

#include "engine/DataManager.h"
#include "model/world/WorldObjects.h"
#include "platform/Enums.h"
#include "platform/Log.h"
#include "services/ZubafonOptions.h"

namespace {

using enum CompetitionType;

constexpr const char* LEAGUE_NAMES_RULE = "NAMES_RULE_PARAMETER_LEAGUE";
constexpr const char* CUP_NAMES_RULE = "NAME_RULES_PARAMETER_CUP";
constexpr const char* REGIONAL_NAMES_RULE = "NAME_RULES_PARAMETER_REGIONAL";

constexpr int INTERNATIONAL_COUNTRIES_MIN = 2;
constexpr float TOP_QUARTER = 0.25F;

Competition* AddDomestic(World& world, CompetitionType type, const char* namesRule, Country* country,
                         Region* region = nullptr) {
    return world.allCompetitions.Create(type, CompetitionSubtype::None, namesRule, nullptr, nullptr, country, region);
}

// Opens competitions in a single pass that remembers just the latest league, cup and regional
// championship. The sort therefore has to put the clubs of a country next to each other, and
// within it those of a region: in the order A, A, B, A the last club would open a second league
// for country A.
void CreateDomesticCompetitions(World& world) {
    world.allTeams.SortByInitOrder(true);
    Competition* league = nullptr;
    Competition* cup = nullptr;
    Competition* regional = nullptr;
    for (Team* team : world.allTeams) {
        if (league == nullptr || league->country != team->country) {
            league = AddDomestic(world, NationalLeague, LEAGUE_NAMES_RULE, team->country);
            cup = AddDomestic(world, NationalCup, CUP_NAMES_RULE, team->country);
        }
        league->AddTeam(team);
        cup->AddTeam(team);
        // A club without a region code still plays in the league and cup, and leaves the open
        // regional championship as it is for the next club.
        if (world.properties.playRegionalLeagues && team->country->playRegional && !team->RegionCode().empty()) {
            if (regional == nullptr || regional->region != team->region) {
                regional = AddDomestic(world, RegionalLeague, REGIONAL_NAMES_RULE, team->country, team->region);
            }
            regional->AddTeam(team);
        }
        team->ComputeAverageSkill();
    }
}

void CreateSuperLeague(World& world) {
    // Sorts the world's own list, so the new order stays after the return, even when no super
    // league is made.
    world.allTeams.SortByInitLevelDesc();
    // Whole divisions only: 50 clubs at 20 a division give 2, and 15 clubs give 0, which means no
    // super league. The number decides just that; every club is added below, whatever the limit in
    // the options.
    const int numDivisions = std::min(ZubafonOptions::instance->numDivisionsLeagueMax[EnumIndex(SuperLeague)],
                                      world.allTeams.Count() / world.TeamsPerDivision(SuperLeague));
    Confederation* worldBody = world.allConfederations.FindByCode("FIFA");
    if (numDivisions <= 0 || worldBody == nullptr) {
        return;
    }
    Competition* superLeague = world.allCompetitions.Create(SuperLeague, CompetitionSubtype::SuperLeague,
                                                            LEAGUE_NAMES_RULE, worldBody, nullptr, nullptr, nullptr);
    for (Team* team : world.allTeams) {
        superLeague->AddTeam(team);
    }
}

Competition* AddInternationalCup(World& world, Confederation* confederation, CompetitionSubtype subtype) {
    Competition* cup = world.allCompetitions.Create(InternationalLeague, subtype, LEAGUE_NAMES_RULE, confederation,
                                                    nullptr, nullptr, nullptr);
    // The cup goes into the confederation's own list as well as the world's, which the domestic
    // competitions do not.
    confederation->myCompetitions.Add(cup);
    return cup;
}

ListOfCompetitions NationalCompetitions(const World& world, const Confederation* confederation, CompetitionType type) {
    return world.allCompetitions.Where<ListOfCompetitions>([=](const Competition* competition) {
        // The type has to be tested first. The super league and the international cups are created
        // without a country, so reading the confederation through it is valid only for domestic
        // types.
        return competition->competitionType == type && competition->country->MyConfederation() == confederation;
    });
}

// Both cups are made before the loops because the qualifications point to them, and each one for
// the junior cup also names the senior cup.
void CreateEuropeanCups(World& world, Confederation* confederation) {
    Competition* senior = AddInternationalCup(world, confederation, CompetitionSubtype::ChampionsLeague);
    Competition* junior = AddInternationalCup(world, confederation, CompetitionSubtype::EuropaLeague);
    for (Competition* league : NationalCompetitions(world, confederation, NationalLeague)) {
        league->AddCompetitionQualification(1, 2, TOP_QUARTER, senior, nullptr);
        league->AddCompetitionQualification(1, 4, TOP_QUARTER, junior, senior);
    }
    for (Competition* cup : NationalCompetitions(world, confederation, NationalCup)) {
        cup->AddCompetitionQualification(1, 1, 0, junior, senior);
    }
}

// The national cups lead to the senior cup here, while in Europe they lead to the junior one.
void CreateSouthAmericanCups(World& world, Confederation* confederation) {
    Competition* senior = AddInternationalCup(world, confederation, CompetitionSubtype::Libertadores);
    Competition* junior = AddInternationalCup(world, confederation, CompetitionSubtype::SudAmericana);
    for (Competition* cup : NationalCompetitions(world, confederation, NationalCup)) {
        cup->AddCompetitionQualification(1, 1, 0, senior, nullptr);
    }
    for (Competition* league : NationalCompetitions(world, confederation, NationalLeague)) {
        league->AddCompetitionQualification(1, 4, TOP_QUARTER, senior, nullptr);
        league->AddCompetitionQualification(4, 4, TOP_QUARTER, junior, senior);
    }
}

// Relies on numActiveCountries being set beforehand. A confederation with one active country gets
// no cups, nor does one with another code than the two below.
void CreateInternationalCups(World& world) {
    for (Confederation* confederation : world.allConfederations) {
        if (confederation->numActiveCountries < INTERNATIONAL_COUNTRIES_MIN) {
            continue;
        }
        if (confederation->ConfederationCode() == "UEFA") {
            CreateEuropeanCups(world, confederation);
        } else if (confederation->ConfederationCode() == "CONMEBOL") {
            CreateSouthAmericanCups(world, confederation);
        }
    }
}

}  // namespace

void DataManager::CreateCompetitions() {
    // Returns before anything is cleared, so without clubs the existing divisions and competitions
    // stay as they are.
    if (allTeams.IsEmpty()) {
        Log::Error("Teams not loaded before creating divisions!");
        return;
    }
    allDivisions.Clear();
    allCompetitions.Clear();

    CreateDomesticCompetitions(*this);
    if (properties.playSuperLeague) {
        CreateSuperLeague(*this);
    }
    if (properties.playInternationalLeagues) {
        CreateInternationalCups(*this);
    }

    // Comes after all creation steps, so that the whole list is there with its clubs and
    // qualifications. The check for next year's clubs has a loop of its own and so starts only
    // once Initialize has run for the list.
    allCompetitions.Initialize();
    for (Competition* competition : allCompetitions) {
        competition->CheckNextYearTeams();
    }
}
