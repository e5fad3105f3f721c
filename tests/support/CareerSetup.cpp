/*
 * Builds a career without the screens. The properties are reset and filled in first, because the
 * world is then made from them; the human coaches follow one by one, and the start-up step comes
 * last.
 */
#include "support/CareerSetup.h"

#include "engine/DataManager.h"
#include "model/world/WorldObjects.h"
#include "support/SmallWorld.h"

namespace {

// The properties hold the position in the list of sizes. A size that is not in the list gives the
// list's length, one past its last index.
int DivisionConfiguration(int teamsPerDivision) {
    const auto& sizes = Calendars::divisionConfigurations;
    return static_cast<int>(std::ranges::find(sizes, teamsPerDivision) - sizes.begin());
}

Team* ClubForHumanCoach(const World& world) {
    const Competition* league = world.allCompetitions.FindFirst(
        [](const Competition* competition) { return competition->competitionType == CompetitionType::NationalLeague; });
    Team* club = league != nullptr ? league->divisions.Last()->teams.GetAllNonHumanTeams().At(0) : nullptr;
    if (club == nullptr) {
        throw std::logic_error("No club is left for a human coach");
    }
    return club;
}

}  // namespace

Routine SetUpCareer(CareerSetup setup) {
    DataManager& data = *DataManager::instance;
    data.properties.Reset();
    data.properties.divConfigIndex.fill(DivisionConfiguration(setup.teamsPerDivision));
    data.properties.playRegionalLeagues = setup.regionalLeagues;
    data.properties.playInternationalLeagues = setup.internationalLeagues;
    data.properties.playSuperLeague = setup.superLeague;
    co_await data.NewGame(CountriesWithClubs());

    // The club is looked up anew for each name, after the coach before has been set, so that two
    // names do not share a club.
    for (const std::string& name : setup.humanCoaches) {
        ClubForHumanCoach(data)->SetCoach(data.allCoaches.Create(name, 0, true));
    }
    data.StartUpNewGame();
}
