/*
 * Invents the clubs of every league in leagues.csv, with names, region, level, coach, kit and
 * squad. InventClubs reads the leagues, scales their sizes if a total is given, and passes them
 * one by one to InventLeague, with one Namer shared by all. Within a league a club's rank decides
 * its standing, and from that follow its level, its share of foreign players and the plan for its
 * squad. Clubs come out league by league, the best first.
 */
#include "Clubs.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "Colours.h"

namespace {

constexpr int PATTERNED_SHIRT_PERCENT = 60;
/// Below this luminance a tinted standard shirt, which has no light edge, would sink into the page.
constexpr double DARK_SHIRT_LUMINANCE = 0.06;

struct League {
    std::string countryCode;
    int clubs = 0;
    int bestLevel = 0;
    int weakestLevel = 0;
    int foreignPercent = 0;  ///< At the best club.
    Words foreignCountries;
};

std::vector<League> ReadLeagues() {
    std::vector<League> leagues;
    for (const Words& row : ReadRows("leagues.csv", ';', 6)) {
        leagues.push_back({.countryCode = row[0],
                           .clubs = std::stoi(row[1]),
                           .bestLevel = std::stoi(row[2]),
                           .weakestLevel = std::stoi(row[3]),
                           .foreignPercent = std::stoi(row[4]),
                           .foreignCountries = Split(row[5], ' ')});
    }
    return leagues;
}

// Shares out `total` in proportion to the leagues' sizes and makes the sum exact. Each share is
// rounded down and taken from what remains, so the last league gets the rest: 7 clubs over three
// leagues of equal size become 2, 2 and 3. A small league may end up with none.
void ScaleTo(std::vector<League>& leagues, long long total) {
    long long listed = 0;
    for (const League& league : leagues) {
        listed += league.clubs;
    }
    for (League& league : leagues) {
        const auto share = total * league.clubs / listed;
        listed -= league.clubs;
        total -= share;
        league.clubs = static_cast<int>(share);
    }
}

/// From 1 for the best club to 0 for the weakest: a few giants, then a long middle that falls ever more gently.
double Standing(int rank, int clubs) {
    // A single club counts as the best, which also avoids dividing by zero. A club halfway down
    // gets 0.6 * 0.5 + 0.4 * 0.125 = 0.35.
    const double below = clubs > 1 ? 1.0 - static_cast<double>(rank) / (clubs - 1) : 1.0;
    return 0.6 * below + 0.4 * below * below * below;
}

/// The region of each club by rank. Every region's clubs are spread evenly from the top to the bottom, so the more
/// it has, the higher its best one stands.
Words RegionsByRank(const CountryEntry& country, int clubs) {
    // The map sorts by place and keeps equal ones. A region with two clubs takes 0.25 and 0.75,
    // one with four takes 0.125, 0.375, 0.625 and 0.875, so the larger region comes first.
    std::multimap<double, std::string> places;
    for (const RegionEntry& region : country.regions) {
        for (int club = 0; club < region.clubs; ++club) {
            places.emplace((club + 0.5) / region.clubs, region.code);
        }
    }
    Words order;
    for (const auto& [place, code] : places) {
        order.push_back(code);
    }
    Words regions(clubs);
    // If the league has more clubs than the regions list, the order starts again from the top.
    // Without any listed, the codes stay empty.
    for (std::size_t rank = 0; rank < regions.size() && !order.empty(); ++rank) {
        regions[rank] = order[rank % order.size()];
    }
    return regions;
}

/// Deals the colour pairs of kits.txt, so that neighbours in a table seldom look alike.
class Outfitter {
public:
    explicit Outfitter(const std::string& countryCode) : dice("kits of " + countryCode) {}

    Kit Next() {
        // The list is refilled and shuffled only when used up, so every entry is dealt once before
        // any comes back.
        if (pairs.empty()) {
            pairs = ListNamed(kits, "pairs");
            dice.Shuffle(pairs);
        }
        const Words colours = Split(pairs.back(), '/');
        pairs.pop_back();
        // A shirt whose back colour is too dark is always patterned; the others are in about 60 of
        // 100 cases. An empty pattern means a plain shirt.
        const bool patterned =
            dice.Percent(PATTERNED_SHIRT_PERCENT) || Luminance(ColourNamed(colours.at(0))) < DARK_SHIRT_LUMINANCE;
        return {.backColour = colours.at(0),
                .textColour = colours.at(1),
                .pattern = patterned ? dice.Pick(ListNamed(kits, "patterns")) : ""};
    }

private:
    Lists kits = ReadLists("kits.txt");
    Words pairs;
    Dice dice;
};

void InventLeague(const League& league, const CountryEntry& country, Namer& namer, std::vector<ClubEntry>& clubs) {
    Dice dice("squads of " + country.code);
    Outfitter outfitter(country.code);
    const Words regions = RegionsByRank(country, league.clubs);
    // The Namer must be told the country before the loop asks it for clubs, coaches and players.
    namer.BeginCountry(country.code);

    for (int rank = 0; rank < league.clubs; ++rank) {
        const double standing = Standing(rank, league.clubs);
        const int levelSpan = league.bestLevel - league.weakestLevel;
        // The foreign share falls with standing to a fifth of the league's figure: 50 percent at
        // the best club becomes 10 at the weakest.
        const SquadPlan plan{.homeCountry = country.code,
                             .foreignCountries = league.foreignCountries,
                             .foreignPercent = static_cast<int>(league.foreignPercent * (0.2 + 0.8 * standing)),
                             .standing = standing};
        // The fields are evaluated in the order written, so the Namer is asked for club, coach and
        // squad in turn; moving them changes the order of its calls. Ids count from 1, padded to
        // three digits. With levels from 40 to 80, a standing of 0.35 gives 40 + 14 = 54.
        clubs.push_back({.id = fmt::format("{}{:03}", country.code, rank + 1),
                         .names = namer.Club(),
                         .countryCode = country.code,
                         .regionCode = regions[rank],
                         .level = league.weakestLevel + static_cast<int>(std::lround(levelSpan * standing)),
                         .coach = namer.Coach(),
                         .kit = outfitter.Next(),
                         .players = InventSquad(plan, namer, dice)});
    }
}

}  // namespace

std::vector<ClubEntry> InventClubs(const Geography& geography, std::optional<int> total) {
    std::vector<League> leagues = ReadLeagues();
    // Without a total the leagues keep the sizes from the file.
    if (total) {
        ScaleTo(leagues, *total);
    }
    Namer namer;
    std::vector<ClubEntry> clubs;
    for (const League& league : leagues) {
        InventLeague(league, CountryWithCode(geography, league.countryCode), namer, clubs);
    }
    return clubs;
}
