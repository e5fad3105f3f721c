/*
 * Finds the local club that an incoming one belongs to, in steps bounded by a budget so that
 * threads can share the work. The local clubs are first indexed by country, which must be complete
 * before a search is made, as a search takes its candidates when constructed. FindIdentity then
 * looks for a club by ID, Divide splits the candidates into parts, and each SearchTask works one
 * part for a group of searches. Parts tell each other the best score and the earliest perfect
 * match through atomics. Result joins them and may be asked only when all have finished.
 */
#include "editor/import/TeamSearch.h"

#include <algorithm>

namespace {

using Status = TeamsResolution::Status;

TeamsResolution Resolve(Status status, int teamsIndex, float similarity) {
    return {.status = status, .teamsIndex = teamsIndex, .similarity = similarity};
}

TeamsResolution Same(int teamsIndex) {
    return Resolve(Status::Same, teamsIndex, LoadTeamsConflicts::SAME_TEAM_CASE);
}

/// Grouping a local club costs about so many bytes of work, and so many more for each of its players.
constexpr std::int64_t BYTES_A_LOCAL_CLUB = 256;
constexpr std::int64_t BYTES_A_LOCAL_PLAYER = 16;

/// Looking at one local club's ID costs about this.
constexpr std::int64_t IDENTITY_WORK = 1;

/// A text of so many bytes has at most so many 16-bit units.
double Blocks(std::size_t bytes) {
    // Rounds up to whole blocks of 64: an empty text gives 0, one of 64 bytes gives 1 and one of
    // 65 gives 2.
    return static_cast<double>((bytes + 63) / 64);
}

// A failed exchange loads the present value into `now`, so the test is repeated against what
// another thread has just stored. The loop ends as soon as that value is low enough.
template <class T>
void Lower(std::atomic<T>& value, T to) {
    for (T now = value.load(); to < now && !value.compare_exchange_weak(now, to);) {
    }
}

template <class T>
void Raise(std::atomic<T>& value, T to) {
    for (T now = value.load(); to > now && !value.compare_exchange_weak(now, to);) {
    }
}

}  // namespace

LocalTeams::LocalTeams(const std::vector<DbTeam>& teams, bool evaluateByVersion)
    : evaluateByVersion(evaluateByVersion), teams(teams) {}

// Goes on where the last call stopped. The budget is tested between clubs, so a club once begun is
// finished even if it costs more than is left.
bool LocalTeams::Index(std::int64_t budget) {
    for (; indexed < teams.size() && budget > 0; ++indexed) {
        const DbTeam& team = teams[indexed];
        // Added in rising order, on which the rule that the earliest of equal candidates wins
        // depends.
        byCountry[team.countryCode].push_back(static_cast<int>(indexed));
        Size& size = sizeByCountry[team.countryCode];
        size.textBytes += static_cast<double>(team.longName.size() + team.shortName.size() + team.coach.size() +
                                              team.previousTeamIDs.size());
        size.players += static_cast<double>(team.players.size());
        for (const DbPlayer& player : team.players) {
            size.textBytes += static_cast<double>(player.name.size());
        }
        budget -= BYTES_A_LOCAL_CLUB + BYTES_A_LOCAL_PLAYER * std::ssize(team.players);
    }
    return indexed == teams.size();
}

// An upper bound, which is 0 for a country without local clubs. For names of 70 and 10 bytes, no
// coach, players or previous IDs, there are 2 + 1 = 3 blocks. Against two local clubs with 1000
// bytes of text and 40 players that makes 3 * 1000 + 3 * (40 + 4 * 2) = 3144. The sum is kept in
// doubles, as huge files could overflow an integer.
double LocalTeams::MostWorkToSearch(const DbTeam& incoming) const {
    const auto country = sizeByCountry.find(incoming.countryCode);
    if (country == sizeByCountry.end()) {
        return 0;
    }
    // Each text of the club measured against every text of every club of its country.
    double blocks =
        Blocks(incoming.longName.size()) + Blocks(incoming.shortName.size()) + Blocks(incoming.coach.size());
    for (const DbPlayer& player : incoming.players) {
        blocks += Blocks(player.name.size());
    }
    const double candidates = static_cast<double>(OfCountry(incoming.countryCode).size());
    return blocks * country->second.textBytes +
           static_cast<double>(incoming.players.size() + incoming.previousTeamIDs.size() + 3) *
               (country->second.players + 4 * candidates);
}

// An unknown country gets a shared empty list, so a reference can be returned and the lookup adds
// no entry while other threads read.
const std::vector<int>& LocalTeams::OfCountry(const std::string& countryCode) const {
    static const std::vector<int> none;
    const auto found = byCountry.find(countryCode);
    return found == byCountry.end() ? none : found->second;
}

TeamSearch::TeamSearch(const LocalTeams& local, const DbTeam& incoming)
    : local(local), incoming(incoming), candidates(local.OfCountry(incoming.countryCode)) {}

// True once the question is settled, whether a club was found or the candidates ran out; false
// asks for another call. The first match ends the search, so later clubs with a matching ID are
// not looked at.
bool TeamSearch::FindIdentity(std::int64_t& budget) {
    const std::vector<DbTeam>& teams = local.Records();
    for (; budget > 0 && next < candidates.size(); ++next) {
        budget -= IDENTITY_WORK + static_cast<std::int64_t>(incoming.previousTeamIDs.size());
        const DbTeam& own = teams[candidates[next]];
        if (own.teamID == incoming.teamID || own.IsLinkedTo(incoming)) {
            sameID = candidates[next];
            break;
        }
    }
    return sameID != LoadTeamsConflicts::NO_TEAM || next == candidates.size();
}

// Call it after FindIdentity has settled, since a club with an identity needs only one part. With
// at least 64 candidates a part, 150 candidates make 150 / 64 = 2 parts, if `most` allows. No
// candidates still make one empty part, and zero for either argument counts as 1.
void TeamSearch::Divide(std::size_t most, std::size_t leastCandidatesAPart) {
    const std::size_t count = HasIdentity()
                                  ? 1
                                  : std::clamp(candidates.size() / std::max<std::size_t>(leastCandidatesAPart, 1),
                                               std::size_t{1}, std::max<std::size_t>(most, 1));
    parts = std::vector<Part>(count);
    partsLeft = count;
    for (std::size_t i = 0; i < count; ++i) {
        // Neighbouring parts share their border, so no candidate is missed or taken twice: 7
        // candidates in 3 parts give 0 to 2, 2 to 4 and 4 to 7, each end excluded.
        parts[i].begin = parts[i].next = candidates.size() * i / count;
        parts[i].end = candidates.size() * (i + 1) / count;
    }
}

// Several parts may ask at once: the first makes the club and pays for it from its budget, the
// others wait. It is let go with the last part, so it must not be asked for after that.
const ComparableTeam& TeamSearch::Stranger(std::int64_t& budget) {
    std::call_once(strangerMade, [&] {
        stranger = std::make_unique<ComparableTeam>(incoming);
        budget -= ComparableTeam::WorkToMake(incoming);
    });
    return *stranger;
}

// The incoming club only sets a flag, because tasks on different threads may meet it. A local club
// goes into the caller's own list; looking at the last entry is enough there, since the searches
// of a group measure the same club one after another.
void TeamSearch::Note(const DbTeam* team, std::vector<const DbTeam*>& local) {
    if (team == &incoming) {
        isIncomingWithoutPlayers.store(true, std::memory_order_relaxed);
    } else if (team && (local.empty() || local.back() != team)) {
        local.push_back(team);
    }
}

bool TeamSearch::MeasureIdentity(std::int64_t& budget) {
    Part& part = parts.front();
    const DbTeam& own = local.Records()[sameID];
    const auto incomingVersion = incoming.VersionNumber();
    const auto ownVersion = own.VersionNumber();
    // Versions decide without any comparing if the local club is unedited and both have one:
    // incoming 3 against local 5 is a downgrade. Otherwise the two clubs are compared.
    if (!own.wasEdited && local.evaluateByVersion && incomingVersion && ownVersion) {
        identityResolution = *incomingVersion == *ownVersion ? Same(sameID)
                             : *incomingVersion < *ownVersion
                                 ? Resolve(Status::Downgrade, sameID, LoadTeamsConflicts::DOWNGRADE_TEAM_CASE)
                                 : Resolve(Status::Updated, sameID, LoadTeamsConflicts::UPDATED_TEAM_CASE);
        Finish(part);
        return true;
    }
    while (budget > 0 && !part.isFinished) {
        if (!part.comparison) {
            if (!identityClub) {
                budget -= ComparableTeam::WorkToMake(own);
                identityClub.emplace(own);
            }
            part.comparison = std::make_unique<TeamComparison>(Stranger(budget), *identityClub);
        }
        const std::optional<float> score = part.comparison->Advance(budget);
        if (!score) {
            return false;
        }
        Note(part.comparison->WithoutPlayers(), withoutPlayers);
        // The ID has already settled which club it is, so even a low score does not make it a new
        // one. The score only tells equal from changed, and a changed club that the player edited
        // becomes a conflict.
        identityResolution = *score == 1     ? Same(sameID)
                             : own.wasEdited ? Resolve(Status::Conflict, sameID, LoadTeamsConflicts::EDITED_TEAM_CASE)
                                             : Resolve(Status::Updated, sameID, LoadTeamsConflicts::UPDATED_TEAM_CASE);
        identityClub.reset();
        Finish(part);
    }
    return part.isFinished;
}

// Asking can also end the part. With a perfect match at position 40, a part standing at 50 ends,
// while one standing at 10 goes on, as it may hold an earlier match. Reading an outdated value
// only costs some needless measuring.
bool TeamSearch::Needs(std::size_t index, std::size_t position) {
    Part& part = parts[index];
    // A candidate after one that scored 1 cannot be the result, nor one that cannot reach the best score of any part:
    // an earlier candidate keeps its place at an equal score, and a later one needs a higher score to take it. So
    // each part finds what one pass over all candidates finds among its own.
    if (!part.isFinished && (position >= part.end || position > firstSame.load(std::memory_order_relaxed))) {
        Finish(part);
    }
    return !part.isFinished;
}

// False means that the budget ran out. The comparison is then kept, and the next call must bring
// the same candidate.
bool TeamSearch::Measure(std::size_t index, const ComparableTeam& candidate, std::int64_t& budget,
                         std::vector<const DbTeam*>& withoutPlayersMet) {
    Part& part = parts[index];
    if (!part.comparison) {
        part.comparison =
            std::make_unique<TeamComparison>(Stranger(budget), candidate, bestKnown.load(std::memory_order_relaxed));
    }
    const std::optional<float> score = part.comparison->Advance(budget);
    if (!score) {
        return false;
    }
    Note(part.comparison->WithoutPlayers(), withoutPlayersMet);
    part.comparison.reset();
    const int teamsIndex = candidates[part.next];
    // From here `next` is one past the club just measured, hence the minus one below. It keeps
    // step with the task's own position because an unfinished part measures each club in turn.
    part.done.store(++part.next - part.begin, std::memory_order_relaxed);
    if (*score == 1) {
        part.best = teamsIndex;
        part.isSame = true;
        Lower(firstSame, part.next - 1);
        Finish(part);
    } else if (*score > part.bestScore) {
        part.best = teamsIndex;
        part.bestScore = *score;
        Raise(bestKnown, *score);
    }
    return true;
}

// The test keeps a part from being finished twice, which would count it off `partsLeft` twice and
// let the shared club go too early.
void TeamSearch::EndPart(std::size_t index) {
    if (!parts[index].isFinished) {
        Finish(parts[index]);
    }
}

// Runs once for each part. Its comparison goes before the incoming club it was built on, and the
// whole range counts as done even when candidates were skipped.
void TeamSearch::Finish(Part& part) {
    part.isFinished = true;
    part.comparison.reset();
    part.done.store(part.end - part.begin + 1, std::memory_order_relaxed);
    if (--partsLeft == 0) {
        stranger.reset();
    }
}

std::size_t TeamSearch::WorkDone() const {
    std::size_t done = 0;
    for (const Part& part : parts) {
        done += part.done.load(std::memory_order_relaxed);
    }
    return done;
}

// Each part adds one to the candidates, so that even an empty part shows progress when it ends.
// With 100 candidates in 4 parts the total is 104, and each finished part gives 26.
std::size_t TeamSearch::Work() const {
    return candidates.size() + parts.size();
}

TeamsResolution TeamSearch::Result() const {
    if (HasIdentity()) {
        return *identityResolution;
    }
    // The first candidate that scored 1, else the first with the highest score.
    int best = LoadTeamsConflicts::NO_TEAM;
    float bestScore = 0;
    // The parts lie in the order of the candidates, so the first perfect match met is the
    // earliest, and the strict comparison leaves equal scores with the earlier part.
    for (const Part& part : parts) {
        if (part.isSame) {
            return Same(part.best);
        }
        if (part.bestScore > bestScore) {
            best = part.best;
            bestScore = part.bestScore;
        }
    }
    // Below the first threshold the club is new and only the score is kept, without a local club.
    // Between the two it is a conflict, and from the second on an update.
    return bestScore < SIMILARITY_SEARCH
               ? Resolve(Status::New, LoadTeamsConflicts::NO_TEAM, bestScore)
               : Resolve(bestScore >= POSSIBLE_UPDATE ? Status::Updated : Status::Conflict, best, bestScore);
}

std::vector<const DbTeam*> TeamSearch::WithoutPlayers() const {
    std::vector<const DbTeam*> teams = withoutPlayers;
    if (isIncomingWithoutPlayers.load(std::memory_order_relaxed)) {
        teams.push_back(&incoming);
    }
    return teams;
}

// The group must not be empty, and its searches must share one country and one division, as the
// range of the first stands for all. `searches` has to be declared before `next` and `end`, which
// read it.
SearchTask::SearchTask(const LocalTeams& local, std::vector<TeamSearch*> searches, std::size_t part)
    : local(local),
      searches(std::move(searches)),
      part(part),
      next(this->searches.front()->Range(part).first),
      end(this->searches.front()->Range(part).second) {}

bool SearchTask::Advance(std::int64_t& budget) {
    // A search with an identity must be alone in its group, since only the first is worked here.
    if (searches.front()->HasIdentity()) {
        return searches.front()->MeasureIdentity(budget);
    }
    const std::vector<int>& candidates = searches.front()->Candidates();
    while (budget > 0 && next < end) {
        while (budget > 0 && search < searches.size()) {
            TeamSearch& measuring = *searches[search];
            if (!measuring.Needs(part, next)) {
                ++search;
                continue;
            }
            // Made when the first search needs it and then shared by the rest of the group.
            if (!candidate) {
                const DbTeam& team = local.Records()[candidates[next]];
                budget -= ComparableTeam::WorkToMake(team);
                candidate.emplace(team);
            }
            if (measuring.Measure(part, *candidate, budget, withoutPlayers)) {
                ++search;
            }
        }
        // The budget ran out within the group. The club and the place among the searches stay as
        // they are for the next call.
        if (search < searches.size()) {
            return false;
        }
        // A candidate that no search needed was let go by every part for good.
        next = candidate ? next + 1 : end;
        candidate.reset();
        search = 0;
    }
    if (next < end) {
        return false;
    }
    // Parts that measured their last candidate have not been ended by Needs, so they are ended
    // here; without this their searches would never count as finished.
    for (TeamSearch* measured : searches) {
        measured->EndPart(part);
    }
    return true;
}
