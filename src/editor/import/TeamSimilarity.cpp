#include "editor/import/TeamSimilarity.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/Numbers.h"

namespace {

// Whole numbers, so that the points of two equal clubs add up to the total without rounding.
namespace ClubPoints {
constexpr double COLOURS = 4;
constexpr double COUNTRY = 20;
constexpr double REGION = 10;
constexpr double LEVEL = 2;
constexpr double EACH_NAME = 10;  ///< Long name, short name and coach.
constexpr double LOGO = 15;
constexpr double SHIRT = 15;
constexpr double PLAYERS = 40;
constexpr double TOTAL = COLOURS + COUNTRY + REGION + LEVEL + 3 * EACH_NAME + LOGO + SHIRT + PLAYERS;
}  // namespace ClubPoints

namespace PlayerPoints {
constexpr double NAME = 46;
constexpr double STAR = 2;
constexpr double NATIONALITY = 30;
constexpr double POSITION = 20;
constexpr double BEHAVIOUR = 2;
constexpr double TOTAL = NAME + STAR + NATIONALITY + POSITION + BEHAVIOUR;
}  // namespace PlayerPoints

constexpr float COLOUR_TOLERANCE = 9.9999994e-11F;

double PointsIf(bool condition, double points) {
    return condition ? points : 0;
}

bool AreEqual(const Color& a, const Color& b) {
    const auto square = [](float value) { return value * value; };
    return square(a.r - b.r) + square(a.g - b.g) + square(a.b - b.b) + square(a.a - b.a) < COLOUR_TOLERANCE;
}

double AttributePoints(const DbPlayer& a, const DbPlayer& b) {
    using namespace PlayerPoints;
    return PointsIf(a.isStar == b.isStar, STAR) + PointsIf(a.countryCode == b.countryCode, NATIONALITY) +
           PointsIf(a.position == b.position, POSITION) + PointsIf(a.behaviour == b.behaviour, BEHAVIOUR);
}

/// A player's counterpart in the other squad: the best of his namesakes, else the first with the nearest name.
struct Counterpart {
    void Consider(double candidateName, double attributePoints) {
        const double candidatePoints = PlayerPoints::NAME * candidateName + attributePoints;
        if (candidateName > nameSimilarity || (candidateName >= 1 && candidatePoints > points)) {
            nameSimilarity = candidateName;
            points = candidatePoints;
        }
    }

    double nameSimilarity = 0;
    double points = 0;
};

double ShareOfPoints(const std::vector<Counterpart>& counterparts) {
    double points = 0;
    for (const Counterpart& counterpart : counterparts) {
        points += counterpart.points;
    }
    return points / static_cast<double>(counterparts.size()) / PlayerPoints::TOTAL;
}

/// How well each squad is found in the other, whichever is less.
double GetPlayersSimilarity(const ComparableTeam& a, const ComparableTeam& b) {
    for (const DbTeam* team : {&a.record, &b.record}) {
        if (team->players.empty()) {
            Log::Warning("GetPlayersSimilarity: team '{}' has no players", team->shortName);
            return 0;
        }
    }
    if (a.record.players == b.record.players) {
        return 1;
    }
    std::vector<Counterpart> ofA(a.playerNames.size());
    std::vector<Counterpart> ofB(b.playerNames.size());
    for (std::size_t i = 0; i < ofA.size(); ++i) {
        for (std::size_t j = 0; j < ofB.size(); ++j) {
            const double name = a.playerNames[i].SimilarityTo(b.playerNames[j]);
            const double attributePoints = AttributePoints(a.record.players[i], b.record.players[j]);
            ofA[i].Consider(name, attributePoints);
            ofB[j].Consider(name, attributePoints);
        }
    }
    return std::min(ShareOfPoints(ofA), ShareOfPoints(ofB));
}

}  // namespace

ComparableTeam::ComparableTeam(const DbTeam& record)
    : record(record),
      longName(record.longName),
      shortName(record.shortName),
      coach(record.coach),
      logo(record.Logo()),
      shirt(record.HasShirtFile() ? record.Shirt() : Picture()) {
    playerNames.reserve(record.players.size());
    for (const DbPlayer& player : record.players) {
        playerNames.emplace_back(player.name);
    }
}

float GetTeamsSimilarityPercentage(const ComparableTeam& newTeam, const ComparableTeam& oldTeam) {
    using namespace ClubPoints;
    const DbTeam& a = newTeam.record;
    const DbTeam& b = oldTeam.record;
    const bool sameCountry = a.countryCode == b.countryCode;

    double points = PointsIf(AreEqual(a.textColor, b.textColor) && AreEqual(a.backColor, b.backColor), COLOURS) +
                    PointsIf(sameCountry, COUNTRY) + PointsIf(sameCountry && a.regionCode == b.regionCode, REGION) +
                    PointsIf(a.level == b.level, LEVEL) + EACH_NAME * newTeam.longName.SimilarityTo(oldTeam.longName) +
                    EACH_NAME * newTeam.shortName.SimilarityTo(oldTeam.shortName) +
                    EACH_NAME * newTeam.coach.SimilarityTo(oldTeam.coach);
    const auto score = [&points] { return Single(points / TOTAL); };
    const auto isOutOfReach = [&](double toCome) { return score() < SIMILARITY_SEARCH - Single(toCome / TOTAL); };

    if (isOutOfReach(LOGO + SHIRT + PLAYERS)) {
        return score();
    }
    points += PointsIf(Pictures::HaveSamePixels(newTeam.logo, oldTeam.logo), LOGO);
    if (isOutOfReach(SHIRT + PLAYERS)) {
        return score();
    }
    points += PointsIf(Pictures::HaveSamePixels(newTeam.shirt, oldTeam.shirt), SHIRT);
    if (isOutOfReach(PLAYERS)) {
        return score();
    }
    points += PLAYERS * GetPlayersSimilarity(newTeam, oldTeam);
    return score();
}
