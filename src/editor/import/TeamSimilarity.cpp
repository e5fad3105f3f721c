/*
 * Scores two clubs by adding up points for colours, place, level, names, logo, shirt and squad,
 * and dividing them by the total that equal clubs reach. Each club is first turned into a
 * ComparableTeam, which holds its names as views into one buffer and works out the fingerprint of
 * an image only when a comparison asks for it. A TeamComparison then goes through its stages in a
 * fixed order, with the squads last, so that a pair given up earlier never pays for the table of
 * players. Everything it has found stays in its members between calls, so Advance can stop when
 * its budget is spent and resume later.
 */
#include "editor/import/TeamSimilarity.h"

#include <algorithm>

#include "model/database/LoadLogosAndShirts.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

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
// Comes to 136, so SIMILARITY_SEARCH asks for 95.2 points. An item added to the score must be
// added here and to the points still to come that Advance passes to GoOnTo, or pairs would be
// given up too early.
constexpr double TOTAL = COLOURS + COUNTRY + REGION + LEVEL + 3 * EACH_NAME + LOGO + SHIRT + PLAYERS;
}  // namespace ClubPoints

namespace PlayerPoints {
constexpr double NAME = 46;
constexpr double STAR = 2;
constexpr double NATIONALITY = 30;
constexpr double POSITION = 20;
constexpr double BEHAVIOUR = 2;
// Comes to 100: 46 for the name and 54 for the attributes.
constexpr double TOTAL = NAME + STAR + NATIONALITY + POSITION + BEHAVIOUR;
}  // namespace PlayerPoints

// Compared with a squared distance, so two colours count as equal when they lie less than about
// 0.00001 apart over all four channels together.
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

template <class Counterpart>
double ShareOfPoints(const std::vector<Counterpart>& counterparts) {
    double points = 0;
    for (const Counterpart& counterpart : counterparts) {
        points += counterpart.points;
    }
    // The list must not be empty, since its size is a divisor; ComparePlayers finishes before this
    // point when either squad has no players.
    return points / static_cast<double>(counterparts.size()) / PlayerPoints::TOTAL;
}

/// A standard shirt equals only another one; two others are compared by their pictures.
bool ShirtIsEqual(const ComparableTeam& a, const ComparableTeam& b) {
    if (a.record.usesStandardShirt || b.record.usesStandardShirt) {
        return a.record.usesStandardShirt && b.record.usesStandardShirt;
    }
    return ComparableTeam::HaveSamePixels(a, b, true);
}

/// Scores this far below a score to beat cannot reach it, however the single-precision sums round.
constexpr double ROUNDING_MARGIN = 1e-5;

/// A step of work in which nothing is measured, so that every step counts.
constexpr std::int64_t LEAST_WORK = 1;

}  // namespace

ComparableTeam::ComparableTeam(const DbTeam& record)
    : record(record), builtInLogo(LoadLogosAndShirts::LoadLogo(record).Encoded()), shirt(record.Shirt().Encoded()) {
    // The units of every name go into the one buffer first, and are viewed once it has stopped moving.
    std::vector<std::size_t> ends;
    ends.reserve(record.players.size() + 3);
    const auto add = [this, &ends](const std::string& name) {
        units += Text::ToUtf16(name);
        ends.push_back(units.size());
    };
    add(record.longName);
    add(record.shortName);
    add(record.coach);
    for (const DbPlayer& player : record.players) {
        add(player.name);
    }
    // This may move the buffer, so it has to come before the first view is taken.
    units.shrink_to_fit();
    std::size_t next = 0;
    // Hands out the names in the order in which they were added, so the calls below must follow
    // that order. With names of 5, 3 and 4 units the ends are 5, 8 and 12, and the second view
    // starts at 5 and is 3 long.
    const auto view = [this, &ends, &next] {
        const std::size_t start = next == 0 ? 0 : ends[next - 1];
        return ComparableText(std::u16string_view(units).substr(start, ends[next++] - start));
    };
    longName = view();
    shortName = view();
    coach = view();
    playerNames.reserve(record.players.size());
    while (playerNames.size() < record.players.size()) {
        playerNames.push_back(view());
    }
}

std::string_view ComparableTeam::Logo() const {
    // Clubs are measured on several threads at once, so the choice is made under a once flag; it
    // waits until here because it has to decode the club's own logo.
    std::call_once(logoChosen, [this] {
        logo = Pictures::Decodes(record.savedLogoBytes) ? record.savedLogoBytes.View() : builtInLogo;
    });
    return logo;
}

bool ComparableTeam::ShowsNoLogo() const {
    return builtInLogo.empty() && !Pictures::HeadersMayDecode(record.savedLogoBytes.View());
}

bool ComparableTeam::HaveSamePixels(const ComparableTeam& a, const ComparableTeam& b, bool shirts) {
    if (!shirts) {
        // Against a club that shows no logo the other's pixels do not matter: only whether it shows one.
        for (const auto& [one, other] : {std::pair(&a, &b), std::pair(&b, &a)}) {
            if (other->record.savedLogoBytes.empty() && other->builtInLogo.empty()) {
                return one->ShowsNoLogo();
            }
        }
    }
    const std::string_view first = shirts ? a.shirt : a.Logo();
    const std::string_view second = shirts ? b.shirt : b.Logo();
    // Two missing images are equal, and a missing one differs from one that is there. Files with
    // equal bytes need no fingerprint.
    if (first.empty() || second.empty() || first == second) {
        return first == second;
    }
    const std::string& pixels = a.Fingerprint(shirts);
    // An empty fingerprint matches nothing, so two images that both lack one count as different.
    return !pixels.empty() && pixels == b.Fingerprint(shirts);
}

const std::string& ComparableTeam::Fingerprint(bool ofShirt) const {
    Pixels& pixels = ofShirt ? shirtPixels : logoPixels;
    std::call_once(pixels.made, [&] { pixels.fingerprint = Pictures::PixelsFingerprint(ofShirt ? shirt : Logo()); });
    return pixels.fingerprint;
}

std::int64_t ComparableTeam::WorkToMake(const DbTeam& record) {
    std::size_t bytes =
        record.longName.size() + record.shortName.size() + record.coach.size() + record.savedLogoBytes.size();
    for (const DbPlayer& player : record.players) {
        bytes += player.name.size();
    }
    // A record with 6400 bytes of names and logo and 25 players costs 1 + 100 + 25 = 126 steps.
    return LEAST_WORK + static_cast<std::int64_t>(bytes / 64 + record.players.size());
}

void TeamComparison::Counterpart::Consider(double candidateName, double attributePoints) {
    const double candidatePoints = PlayerPoints::NAME * candidateName + attributePoints;
    // A nearer name wins whatever its attributes, and between equally near names the first stays.
    // Only exact namesakes compete on points: one with another nationality gives 70, and a later
    // one who agrees in everything replaces him with 100. A name with no likeness at all is not
    // taken, so its attributes earn nothing.
    if (candidateName > nameSimilarity || (candidateName >= 1 && candidatePoints > points)) {
        nameSimilarity = candidateName;
        points = candidatePoints;
    }
}

TeamComparison::TeamComparison(const ComparableTeam& newTeam, const ComparableTeam& oldTeam, float toBeat)
    : newTeam(newTeam), oldTeam(oldTeam), toBeat(toBeat) {}

float TeamComparison::Score() const {
    return Single(points / ClubPoints::TOTAL);
}

bool TeamComparison::IsOutOfReach(double toCome) const {
    // With 70 points to come after the names, a pair needs about 25.2 points to go on; after the
    // logo it needs 40.2, and after the shirt 55.2.
    return Score() < SIMILARITY_SEARCH - Single(toCome / ClubPoints::TOTAL);
}

bool TeamComparison::CannotBeat(double toCome) const {
    // A pair that could still equal the score to beat goes on. The default of minus infinity makes
    // this false for every pair.
    return (points + toCome) / ClubPoints::TOTAL + ROUNDING_MARGIN < toBeat;
}

void TeamComparison::GoOnTo(Stage next, double toCome) {
    if (IsOutOfReach(toCome) || CannotBeat(toCome)) {
        // The score handed out here lacks the stages that were skipped. It is still below
        // SIMILARITY_SEARCH or below the score to beat, which is all that a caller may read from
        // it.
        Finish(Score());
    } else {
        stage = next;
    }
}

void TeamComparison::Finish(float score) {
    result = score;
    stage = Stage::Done;
}

std::optional<float> TeamComparison::Advance(std::int64_t& budget) {
    using namespace ClubPoints;
    const DbTeam& a = newTeam.record;
    const DbTeam& b = oldTeam.record;
    // The budget is checked before a step and charged after it, so it can end below zero. Once the
    // stage is Done, further calls spend nothing and return the same score.
    while (budget > 0 && stage != Stage::Done) {
        switch (stage) {
            case Stage::Names: {
                const bool sameCountry = a.countryCode == b.countryCode;
                // A region code counts only within the same country, so a club from another
                // country loses 30 points at once.
                points =
                    PointsIf(AreEqual(a.textColor, b.textColor) && AreEqual(a.backColor, b.backColor), COLOURS) +
                    PointsIf(sameCountry, COUNTRY) + PointsIf(sameCountry && a.regionCode == b.regionCode, REGION) +
                    PointsIf(a.level == b.level, LEVEL) + EACH_NAME * newTeam.longName.SimilarityTo(oldTeam.longName) +
                    EACH_NAME * newTeam.shortName.SimilarityTo(oldTeam.shortName) +
                    EACH_NAME * newTeam.coach.SimilarityTo(oldTeam.coach);
                budget -= newTeam.longName.WorkAgainst(oldTeam.longName) +
                          newTeam.shortName.WorkAgainst(oldTeam.shortName) + newTeam.coach.WorkAgainst(oldTeam.coach);
                GoOnTo(Stage::Logo, LOGO + SHIRT + PLAYERS);
                break;
            }
            case Stage::Logo:
                points += PointsIf(ComparableTeam::HaveSamePixels(newTeam, oldTeam, false), LOGO);
                budget -= LEAST_WORK;
                GoOnTo(Stage::Shirt, SHIRT + PLAYERS);
                break;
            case Stage::Shirt:
                points += PointsIf(ShirtIsEqual(newTeam, oldTeam), SHIRT);
                budget -= LEAST_WORK;
                GoOnTo(Stage::Players, PLAYERS);
                break;
            case Stage::Players:
                ComparePlayers(budget);
                break;
            case Stage::Done:
                break;
        }
    }
    return result;
}

void TeamComparison::ComparePlayers(std::int64_t& budget) {
    using namespace ClubPoints;
    const DbTeam& a = newTeam.record;
    const DbTeam& b = oldTeam.record;
    // Empty tables mean that the squads have not been looked at yet. Past this block both tables
    // have entries, so it runs once for each comparison.
    if (ofNew.empty()) {
        for (const DbTeam* team : {&a, &b}) {
            if (team->players.empty()) {
                withoutPlayers = team;
                return Finish(Score());
            }
        }
        budget -= static_cast<std::int64_t>(a.players.size());
        // Equal squads get the full 40 points without a table, as a whole number, which keeps the
        // score of equal clubs at exactly 1.
        if (a.players == b.players) {
            points += PLAYERS;
            return Finish(Score());
        }
        ofNew.resize(a.players.size());
        ofOld.resize(b.players.size());
    }
    const std::size_t rows = ofNew.size();
    while (budget > 0 && row < rows) {
        // Made again when a row is resumed, since only the row, the column and the counterparts
        // are kept between calls.
        const TextMeasure name(newTeam.playerNames[row]);
        Counterpart& mine = ofNew[row];
        for (; budget > 0 && column < ofOld.size(); ++column) {
            const ComparableText& otherName = oldTeam.playerNames[column];
            Counterpart& theirs = ofOld[column];
            // The distance is at least the difference in length; a name that cannot come nearer than both players'
            // counterparts so far changes neither.
            const double most = newTeam.playerNames[row].MostSimilarityTo(otherName);
            // Consider takes a name below 1 only when it is strictly nearer, so a tie can be
            // skipped too. A possible namesake is always measured, because his attributes may
            // still win.
            if (most < 1 && most <= mine.nameSimilarity && most <= theirs.nameSimilarity) {
                budget -= LEAST_WORK;
                continue;
            }
            const double similarity = name.SimilarityTo(otherName);
            const double attributePoints = AttributePoints(a.players[row], b.players[column]);
            mine.Consider(similarity, attributePoints);
            theirs.Consider(similarity, attributePoints);
            budget -= newTeam.playerNames[row].WorkAgainst(otherName);
        }
        // The budget ran out within the row; the column stays where it is, and the next call goes
        // on from there.
        if (column < ofOld.size()) {
            return;
        }
        // This row has met the whole other squad, so its points are final and can be summed.
        rowsPoints += mine.points;
        column = 0;
        ++row;
        // However well the rest of this squad is found, the pair may already be out of the running.
        const double rest = static_cast<double>(rows - row) * PlayerPoints::TOTAL;
        // With 20 rows, 10 of them done for 300 points, at most 1300 of 2000 can be reached: a
        // share of 0.65, or 26 of the 40 points. The rows alone give a valid bound, because the
        // smaller of the two squads' shares is what counts in the end.
        const double mostShare = (rowsPoints + rest) / static_cast<double>(rows) / PlayerPoints::TOTAL;
        if (row < rows && CannotBeat(PLAYERS * mostShare)) {
            return Finish(Score());
        }
    }
    if (row == rows) {
        // The smaller share keeps a short squad contained in a long one from counting as equal. If
        // 11 players are all found among 22 and the other 11 resemble nobody, the shares are 1 and
        // 0.5, which gives 20 points.
        points += PLAYERS * std::min(ShareOfPoints(ofNew), ShareOfPoints(ofOld));
        Finish(Score());
    }
}

// Returns a share from 0 to 1, not a number out of 100. No score to beat is passed, so a pair is
// given up early only when SIMILARITY_SEARCH is out of reach.
float GetTeamsSimilarityPercentage(const ComparableTeam& newTeam, const ComparableTeam& oldTeam) {
    TeamComparison comparison(newTeam, oldTeam);
    for (;;) {
        std::int64_t budget = std::numeric_limits<std::int64_t>::max();
        if (const std::optional<float> score = comparison.Advance(budget)) {
            if (const DbTeam* team = comparison.WithoutPlayers()) {
                Log::Warning("GetPlayersSimilarity: team '{}' has no players", team->shortName);
            }
            return *score;
        }
    }
}
