#pragma once

#include <cstddef>
#include <vector>

#include "model/database/DbCountries.h"

struct DbTeams;

/// The validity flags and the counters of a database's clubs (its logo bytes among them), redone a slice of clubs at a
/// time, as LoadAndSavingTeams::RedoValidTeamFlags and RedoNumberOfTeams do at once, so that a database of a hundred
/// thousand clubs never holds a frame. The counters are tallied aside and change together at the end, so that nobody
/// sees half a count. The clubs must not change meanwhile; whoever starts it keeps the store to itself and its saves
/// held until it ends, since the flags are saved with the clubs.
class TeamsRecount {
public:
    /// Clubs a step looks at: well under a millisecond of work. Each former ID of a club counts as a club, since the
    /// club's shirt is looked for under it too.
    static constexpr std::size_t CLUBS_A_STEP = 512;

    TeamsRecount(DbTeams& database, DbCountries& countries);
    TeamsRecount(const TeamsRecount&) = delete;
    TeamsRecount& operator=(const TeamsRecount&) = delete;
    /// A recount cut off halfway, as when its routine ends early, is finished here and now: the counters of the
    /// database must not stay those of another.
    ~TeamsRecount();

    /// Redoes the next clubs' flags, and the counters after the last; false once all is done.
    bool Step();
    float PercentDone() const;

private:
    struct Tally {
        int teams = 0;
        int valid = 0;

        void Add(bool isValid);
        void PutInto(DbArea& area) const;
    };

    DbTeams& database;
    DbCountries& countries;
    std::vector<Tally> countryTallies;
    std::vector<std::vector<Tally>> regionTallies;  ///< By country, then region.
    std::size_t logoBytes = 0;
    std::size_t next = 0;  ///< The club that the next step starts with.
    bool isDone = false;
};
