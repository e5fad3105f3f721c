/*
 * Checks what is decided before a career begins: which countries and division sizes make a
 * playable game, what is remembered of the choice, and at which clubs human coaches may start.
 * Choice writes the club counts into the store and must exist before a NewGameChoice, which starts
 * from them and from the stored options. The HumanCoaches tests work on a career that is already
 * set up and read its coaches, divisions and waiting clubs.
 */
#include <gmock/gmock.h>

#include "engine/HumanCoaches.h"
#include "engine/NewGameChoice.h"
#include "model/coach/Coach.h"
#include "platform/Enums.h"
#include "services/ZubafonOptions.h"
#include "support/TestCareer.h"

using testing::ElementsAre;

namespace {

// Gives the position that a NewGameChoice expects instead of the size itself. A size that is not
// on the list gives the index past its end, so pass only sizes that are offered.
int SizeIndex(int teamsPerDivision) {
    const auto& sizes = Calendars::divisionConfigurations;
    return static_cast<int>(std::ranges::find(sizes, teamsPerDivision) - sizes.begin());
}

/// England, Spain and Brazil, with as many valid clubs as the test wants in each.
struct Choice {
    explicit Choice(std::array<int, 3> clubs) {
        for (int i = 0; i < 3; ++i) {
            // Bound by reference, so the change reaches the store. Only the count is replaced; the
            // world still holds eight clubs per country.
            DbCountry& country = career.store.countries.allCountries[career.store.countries.FindCountryIndex(CODES[i])];
            country.numberOfTeamsValid = clubs[i];
        }
    }

    // Keeps the order of the countries, so comparisons with the result also check the order.
    static std::vector<std::string> Codes(const std::vector<const DbCountry*>& countries) {
        std::vector<std::string> codes;
        for (const DbCountry* country : countries) {
            codes.push_back(country->code);
        }
        return codes;
    }

    static constexpr std::array<const char*, 3> CODES{"ENG", "ESP", "BRA"};
    TestCareer career{SmallWorld({CODES.begin(), CODES.end()}, 8)};
};

}  // namespace

TEST(NewGameChoice, IsPlayableWhenACountryFillsADivisionAndTwoTogetherFillTheSuperLeague) {
    // With 12 and 8 clubs, England fills a division of 10 and Spain does not, but together they
    // make the 20 of the super league. With 9 and 8 the 16 are reached, yet neither fills a
    // division. Thirty clubs of one country are not enough for a super league, which needs two
    // countries; without it the same choice is playable. Selections left out of a row are false.
    const struct {
        std::array<int, 3> clubs;
        std::array<bool, 3> selected;
        int national, super;
        bool superLeague, playable;
        std::vector<std::string> excluded;
    } cases[] = {
        {{12, 8, 0}, {true, true}, 10, 20, true, true, {"ESP"}},
        {{9, 8, 0}, {true, true}, 10, 16, true, false, {"ENG", "ESP"}},
        {{30, 8, 0}, {true, false}, 10, 16, true, false, {}},
        {{30, 8, 0}, {true, false}, 10, 16, false, true, {}},
        {{12, 8, 0}, {false, false}, 2, 2, false, false, {}},
        {{12, 8, 6}, {true, true, true}, 8, 20, true, true, {"BRA"}},
    };
    for (const auto& wanted : cases) {
        SCOPED_TRACE(testing::Message() << wanted.clubs[0] << " " << wanted.clubs[1] << " " << wanted.clubs[2]);
        Choice test(wanted.clubs);
        NewGameChoice choice;
        for (NewGameChoice::CountryOnOffer& offer : choice.countries) {
            // Looked up by code, because the countries on offer need not be in the order of CODES.
            offer.selected =
                wanted.selected[std::ranges::find(Choice::CODES, offer.country->code) - Choice::CODES.begin()];
        }
        choice.nationalLeague.sizeIndex = SizeIndex(wanted.national);
        choice.superLeague.sizeIndex = SizeIndex(wanted.super);
        choice.playSuperLeague = wanted.superLeague;
        EXPECT_EQ(choice.GameIsPlayable(), wanted.playable);
        EXPECT_EQ(Choice::Codes(choice.GetExcludedCountries()), wanted.excluded);
    }
}

TEST(NewGameChoice, StartsFromTheLastChoiceLeavesOutALoneClubAndStoresWhatIsApplied) {
    Choice test({12, 1, 9});
    ZubafonOptions& options = *ZubafonOptions::instance;
    // The unknown code is passed over, which leaves only Brazil selected.
    options.newGameCountries = "BRA;XXX;";
    options.lastChoiceTeamsPerDivision[EnumIndex(CompetitionType::NationalLeague)] = 14;
    options.lastChoiceTeamsPerDivision[EnumIndex(CompetitionType::SuperLeague)] = 18;

    NewGameChoice choice;
    ASSERT_EQ(choice.countries.size(), 3U);
    // The remembered 14 is more than Brazil's nine clubs and comes back as 2, while the 18 of the
    // super league is taken over as it is.
    EXPECT_EQ(choice.nationalLeague.TeamsPerDivision(), 2);
    EXPECT_EQ(choice.superLeague.TeamsPerDivision(), 18);
    EXPECT_THAT(Choice::Codes(choice.GetIncludedCountries()), ElementsAre("BRA"));

    // Selects all but Spain, whose single club has no opponent at home: 12 + 9 = 21 clubs remain.
    choice.SelectAll(true);
    EXPECT_EQ(choice.SelectableCount(), 2);
    EXPECT_EQ(choice.SelectedTeamsCount(), 21);
    EXPECT_EQ(choice.GetSelectedCountryIndexes().size(), 2U);
    choice.nationalLeague.sizeIndex = SizeIndex(10);
    choice.nationalLeague.divisions = 6;
    choice.Apply();

    // Brazil is stored although its nine clubs do not fill a division of 10: what is remembered is
    // the selection, in the order on offer, not the countries that finally take part.
    EXPECT_EQ(options.newGameCountries, "BRA;ENG;");
    EXPECT_EQ(options.lastChoiceTeamsPerDivision[EnumIndex(CompetitionType::NationalLeague)], 10);
    EXPECT_EQ(options.numDivisionsLeagueMax[EnumIndex(CompetitionType::NationalLeague)], 6);
    EXPECT_EQ(test.career.data.TeamsPerDivision(CompetitionType::NationalLeague), 10);
    EXPECT_EQ(test.career.data.TeamsPerDivision(CompetitionType::SuperLeague), 18);
}

TEST(HumanCoaches, AsManyMayJoinAsOneNationalDivisionHasClubs) {
    TestCareer career;
    EXPECT_TRUE(HumanCoaches::CanAddMoreCoaches());
    career.SetUp({.humanCoaches = {"Ana", "Bruno", "Carla"}, .teamsPerDivision = 4});
    // Being on vacation takes a coach out of the present ones but does not free his place: the
    // fourth coach below still reaches the limit of four clubs per division.
    career.Human(2)->onVacation = true;
    EXPECT_EQ(HumanCoaches::CountPresentCoaches(), 2);
    EXPECT_TRUE(HumanCoaches::CanAddMoreCoaches());
    career.data.allCoaches.Create("Duarte", 0, true);
    EXPECT_FALSE(HumanCoaches::CanAddMoreCoaches());
}

TEST(HumanCoaches, AClubWaitingOutsideTheLeagueTakesTheLastDivisionPlaceOfAComputerClub) {
    TestCareer career(SmallWorld({"ENG"}, 16));
    career.SetUp({.humanCoaches = {"Ana"}, .teamsPerDivision = 6});
    Competition* league = career.data.allCompetitions.FindFirst(
        [](const Competition* competition) { return competition->competitionType == CompetitionType::NationalLeague; });
    // Sixteen clubs fill two divisions of six, and the other four wait outside.
    ASSERT_EQ(league->supernumeraryTeams.Count(), 4);
    // Kept as a pointer, since the club leaves this list when the coach starts there.
    Team* waiting = league->supernumeraryTeams.At(0);
    // The draw is random, so it is repeated often enough to show an unavailable club, such as
    // Ana's or one that waits, if it could be drawn.
    for (int draw = 0; draw < 50; ++draw) {
        Team* drawn = HumanCoaches::GetRandomTeam();
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(drawn->IsAvailableForHumanCoach(), HumanCoachStart::Available);
    }
    EXPECT_EQ(waiting->IsAvailableForHumanCoach(), HumanCoachStart::NotInAnyDivision);

    Coach* bruno = career.data.allCoaches.Create("Bruno", 0, true);
    // The clubs trade places: the waiting one enters the last division and a computer club goes
    // out to wait, so the division keeps its six and the list its four.
    HumanCoaches::StartAtTeam(bruno, waiting);

    Division* last = league->divisions.Last();
    EXPECT_EQ(waiting->MyDivision(league), last);
    EXPECT_EQ(last->teams.Count(), 6);
    EXPECT_EQ(league->supernumeraryTeams.Count(), 4);
    EXPECT_FALSE(league->supernumeraryTeams.Contains(waiting));
    // The club that had to make way must not be Ana's, even if hers plays in the last division.
    EXPECT_FALSE(league->supernumeraryTeams.HasHumanCoach());
    EXPECT_EQ(waiting->MyCoach(), bruno);
    EXPECT_EQ(waiting->IsAvailableForHumanCoach(), HumanCoachStart::HumanCoach);
}
