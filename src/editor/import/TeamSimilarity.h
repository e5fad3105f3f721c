#pragma once

#include <cstdint>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/import/TextSimilarity.h"
#include "model/database/DbTeam.h"

/// From this score on, two clubs may be the same one and the player is asked.
inline constexpr float SIMILARITY_SEARCH = 0.7F;
/// From this score on, one club counts as a newer version of the other.
inline constexpr float POSSIBLE_UPDATE = 0.85F;

/// A club record made ready to be measured against many others. The record must outlive it. The 16-bit units of all its
/// names are kept in one buffer. It may be made and read on any thread.
struct ComparableTeam {
    explicit ComparableTeam(const DbTeam& record);
    ComparableTeam(const ComparableTeam&) = delete;
    ComparableTeam& operator=(const ComparableTeam&) = delete;

    /// What making one costs, in the steps that TeamComparison counts.
    static std::int64_t WorkToMake(const DbTeam& record);

    const DbTeam& record;
    ComparableText longName;
    ComparableText shortName;
    ComparableText coach;
    std::string_view builtInLogo;  ///< The game's own logo of the club; empty for none.
    std::string_view shirt;        ///< The club's own shirt file, else the standard one.
    std::vector<ComparableText> playerNames;

    /// Whether the two images have the same pixels. A logo of the club's own is decoded only where the answer
    /// depends on its pixels, and at most once, however many it meets: not against a club that shows no logo, nor
    /// against the same bytes.
    static bool HaveSamePixels(const ComparableTeam& a, const ComparableTeam& b, bool shirts);

private:
    /// The image file that the club shows as its logo: its own when that decodes, else the game's; empty for none.
    std::string_view Logo() const;
    /// Whether the club shows no logo, as far as the headers of its own tell.
    bool ShowsNoLogo() const;

    /// Of an image's pixels (Pictures::PixelsFingerprint), made the first time it is needed.
    struct Pixels {
        std::once_flag made;
        std::string fingerprint;
    };

    const std::string& Fingerprint(bool ofShirt) const;

    std::u16string units;  ///< Of the long name, short name, coach and players, one after another.

    mutable std::once_flag logoChosen;
    mutable std::string_view logo;
    mutable Pixels logoPixels;
    mutable Pixels shirtPixels;
};

/// How alike two clubs are by their colours, place, level, names, pictures and squads: from 0 to exactly 1 for clubs
/// that agree in all of these. The count stops as soon as SIMILARITY_SEARCH is out of reach.
///
/// The measure is taken in steps of bounded work, so that a pair of clubs with huge squads can be spread over frames.
/// A comparison that only matters when it beats a score stops as soon as it cannot.
class TeamComparison {
public:
    /// Nothing below or at `toBeat` matters; the pair may then be given up with a lower score.
    TeamComparison(const ComparableTeam& newTeam, const ComparableTeam& oldTeam,
                   float toBeat = -std::numeric_limits<float>::infinity());

    /// Works on until done or `budget` (steps of 64 table cells) is spent, and takes what it spent from it. Returns
    /// the score once it is known.
    std::optional<float> Advance(std::int64_t& budget);
    /// The club of the two that has no players, whose squad then counts for nothing; it is left to the caller to say
    /// so, since the measure may run on any thread.
    const DbTeam* WithoutPlayers() const { return withoutPlayers; }

private:
    enum class Stage { Names, Logo, Shirt, Players, Done };

    /// A player's counterpart in the other squad: the best of his namesakes, else the first with the nearest name.
    struct Counterpart {
        void Consider(double candidateName, double attributePoints);

        double nameSimilarity = 0;
        double points = 0;
    };

    float Score() const;
    bool IsOutOfReach(double toCome) const;
    bool CannotBeat(double toCome) const;
    /// To the next stage, unless the points still to come cannot matter.
    void GoOnTo(Stage next, double toCome);
    void Finish(float score);
    /// Fills the table of player likeness, both ways at once, a row at a time.
    void ComparePlayers(std::int64_t& budget);

    const ComparableTeam& newTeam;
    const ComparableTeam& oldTeam;
    const float toBeat;
    Stage stage = Stage::Names;
    double points = 0;
    std::size_t row = 0;
    std::size_t column = 0;
    std::vector<Counterpart> ofNew;
    std::vector<Counterpart> ofOld;
    double rowsPoints = 0;  ///< Of the rows of `ofNew` that are complete.
    std::optional<float> result;
    const DbTeam* withoutPlayers = nullptr;
};

/// The whole measure at once.
float GetTeamsSimilarityPercentage(const ComparableTeam& newTeam, const ComparableTeam& oldTeam);
