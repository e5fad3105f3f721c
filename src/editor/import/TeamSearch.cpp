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

/// Looking at one local club's ID costs about this.
constexpr std::int64_t IDENTITY_WORK = 1;

/// A text of so many bytes has at most so many 16-bit units.
double Blocks(std::size_t bytes) {
    return static_cast<double>((bytes + 63) / 64);
}

}  // namespace

LocalTeams::LocalTeams(const std::vector<DbTeam>& teams, bool evaluateByVersion)
    : evaluateByVersion(evaluateByVersion), teams(teams), prepared(teams.size()) {
    for (int i = 0; i < std::ssize(teams); ++i) {
        byCountry[teams[i].countryCode].push_back(i);
        Size& size = sizeByCountry[teams[i].countryCode];
        size.textBytes += static_cast<double>(teams[i].longName.size() + teams[i].shortName.size() +
                                              teams[i].coach.size() + teams[i].previousTeamIDs.size());
        size.players += static_cast<double>(teams[i].players.size());
        for (const DbPlayer& player : teams[i].players) {
            size.textBytes += static_cast<double>(player.name.size());
        }
    }
}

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

const std::vector<int>& LocalTeams::OfCountry(const std::string& countryCode) const {
    static const std::vector<int> none;
    const auto found = byCountry.find(countryCode);
    return found == byCountry.end() ? none : found->second;
}

const ComparableTeam& LocalTeams::Comparable(int teamsIndex, std::int64_t& budget) {
    Slot& slot = prepared[teamsIndex];
    std::call_once(slot.made, [&] {
        slot.team = std::make_unique<ComparableTeam>(teams[teamsIndex]);
        budget -= ComparableTeam::WorkToMake(teams[teamsIndex]);
    });
    return *slot.team;
}

TeamSearch::TeamSearch(LocalTeams& local, const DbTeam& incoming)
    : local(local), incoming(incoming), candidates(local.OfCountry(incoming.countryCode)) {}

bool TeamSearch::Advance(std::int64_t& budget) {
    while (budget > 0 && stage != Stage::Done) {
        switch (stage) {
            case Stage::Identity:
                FindIdentity(budget);
                break;
            case Stage::SameID:
                ResolveSameID(budget);
                break;
            case Stage::MostSimilar:
                FindMostSimilar(budget);
                break;
            case Stage::Done:
                break;
        }
    }
    return stage == Stage::Done;
}

void TeamSearch::FindIdentity(std::int64_t& budget) {
    const std::vector<DbTeam>& teams = local.Records();
    for (; budget > 0 && next < candidates.size(); ++next) {
        budget -= IDENTITY_WORK + static_cast<std::int64_t>(incoming.previousTeamIDs.size());
        const DbTeam& own = teams[candidates[next]];
        if (own.teamID == incoming.teamID || own.IsLinkedTo(incoming)) {
            sameID = candidates[next];
            stage = Stage::SameID;
            return;
        }
    }
    if (next == candidates.size()) {
        next = 0;
        stage = Stage::MostSimilar;
    }
}

std::optional<float> TeamSearch::Similarity(int teamsIndex, float toBeat, std::int64_t& budget) {
    if (!stranger) {
        stranger = std::make_unique<ComparableTeam>(incoming);
        budget -= ComparableTeam::WorkToMake(incoming);
    }
    if (!comparison) {
        comparison = std::make_unique<TeamComparison>(*stranger, local.Comparable(teamsIndex, budget), toBeat);
    }
    const std::optional<float> score = comparison->Advance(budget);
    if (score) {
        if (const DbTeam* team = comparison->WithoutPlayers(); team && !std::ranges::count(withoutPlayers, team)) {
            withoutPlayers.push_back(team);
        }
        comparison.reset();
    }
    return score;
}

void TeamSearch::ResolveSameID(std::int64_t& budget) {
    const DbTeam& own = local.Records()[sameID];
    const auto incomingVersion = incoming.VersionNumber();
    const auto ownVersion = own.VersionNumber();
    if (!own.wasEdited && local.evaluateByVersion && incomingVersion && ownVersion) {
        if (*incomingVersion == *ownVersion) {
            return Finish(Same(sameID));
        }
        return Finish(*incomingVersion < *ownVersion
                          ? Resolve(Status::Downgrade, sameID, LoadTeamsConflicts::DOWNGRADE_TEAM_CASE)
                          : Resolve(Status::Updated, sameID, LoadTeamsConflicts::UPDATED_TEAM_CASE));
    }
    const std::optional<float> score = Similarity(sameID, -std::numeric_limits<float>::infinity(), budget);
    if (!score) {
        return;
    }
    if (*score == 1) {
        return Finish(Same(sameID));
    }
    Finish(own.wasEdited ? Resolve(Status::Conflict, sameID, LoadTeamsConflicts::EDITED_TEAM_CASE)
                         : Resolve(Status::Updated, sameID, LoadTeamsConflicts::UPDATED_TEAM_CASE));
}

void TeamSearch::FindMostSimilar(std::int64_t& budget) {
    while (budget > 0 && next < candidates.size()) {
        const int candidate = candidates[next];
        // Only a club that scores above the best so far can take its place.
        const std::optional<float> score = Similarity(candidate, bestScore, budget);
        if (!score) {
            return;
        }
        ++next;
        if (*score == 1) {
            return Finish(Same(candidate));
        }
        if (*score > bestScore) {
            best = candidate;
            bestScore = *score;
        }
    }
    if (next == candidates.size()) {
        Finish(bestScore < SIMILARITY_SEARCH
                   ? Resolve(Status::New, LoadTeamsConflicts::NO_TEAM, bestScore)
                   : Resolve(bestScore >= POSSIBLE_UPDATE ? Status::Updated : Status::Conflict, best, bestScore));
    }
}

void TeamSearch::Finish(TeamsResolution resolution) {
    result = resolution;
    stage = Stage::Done;
    stranger.reset();
    comparison.reset();
}
