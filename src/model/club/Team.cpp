/*
 * Sets up a club, keeps running totals of its squad and answers whether a human coach can take it.
 * PlayerWasAdded and PlayerWasRemoved both go through CountPlayer, which moves the head counts and
 * the salary total up or down by one player. The average skills are not kept up that way: they are
 * stored by ComputeAverageSkill and stay as they are until it runs again.
 */
#include "model/club/Team.h"

#include "model/coach/Coach.h"
#include "model/competition/Division.h"
#include "model/player/Player.h"
#include "model/world/Country.h"
#include "model/world/Region.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "services/ZubafonOptions.h"

namespace {

// An empty group has a mean of 0, which avoids a division by zero. Fractions are dropped.
int Mean(int sum, int count) {
    return count > 0 ? sum / count : 0;
}

}  // namespace

Team::Team(std::string databaseID, int databaseIndex, std::string_view fullName, std::string_view miniName, Color text,
           Color background, int level, const ListOfPlayers& squad, Country* ofCountry, Region* ofRegion)
    : TeamBase(true),
      country(ofCountry),
      region(ofRegion),
      textColor(text),
      backgroundColor(background),
      initLevel(level),
      dbTeamID(std::move(databaseID)),
      dbTeamIndex(databaseIndex) {
    SetShortName(miniName);
    SetName(fullName);
    // The list is told its owner before the squad is assigned to it. PostLoad sets the same link
    // again.
    players.SetMyTeam(this);
    players = squad;
    stadium.SetInitialNumberSeats(initLevel);
}

std::string Team::CountryCode() const {
    return country != nullptr ? country->CountryCode() : std::string();
}

std::string Team::RegionCode() const {
    return region != nullptr ? region->regionCode : std::string();
}

std::string Team::GetCountryAndNationalDivision() const {
    const Division* division = GetLeagueDivision(CompetitionType::NationalLeague);
    const std::string divisionName = division != nullptr ? division->GetShortName() : std::string();
    // Without a division, or with one that has no short name, only the country is shown, so no
    // dash is left hanging. The club must have a country.
    return divisionName.empty() ? country->GetName() : Text::Trim(country->GetName() + " - " + divisionName);
}

// The order of the checks decides which reason is given: a club with a human coach reports that
// even if it is in no national league.
HumanCoachStart Team::IsAvailableForHumanCoach() const {
    if (HasHumanCoach()) {
        return HumanCoachStart::HumanCoach;
    }
    const Competition* league = FindCompetition(CompetitionType::NationalLeague);
    if (league == nullptr) {
        return HumanCoachStart::NotInNationalLeague;
    }
    return MyDivision(league) == nullptr ? HumanCoachStart::NotInAnyDivision : HumanCoachStart::Available;
}

// A club outside the national leagues is left out silently, while one with a missing country or
// region is also logged. Whether a human already coaches the club is not asked here, unlike in
// IsAvailableForHumanCoach.
bool Team::CanShowInNewGame() const {
    if (FindCompetition(CompetitionType::NationalLeague) == nullptr) {
        return false;
    }
    if (country == nullptr) {
        Log::Warning("CanShowInNewGame: team '{0}' (id={1}) has null country — hiding from new game selection", Name(),
                     ID());
        return false;
    }
    if (country->playRegional && region == nullptr) {
        Log::Warning(
            "CanShowInNewGame: team '{0}' (id={1}, country='{2}') has null region but country playRegional — hiding "
            "from new game selection",
            Name(), ID(), CountryCode());
        return false;
    }
    return true;
}

void Team::PlayerWasAdded(Player* player) {
    player->SetTeam(this);
    CountPlayer(player, 1);
}

void Team::PlayerWasRemoved(Player* player) {
    if (player == nullptr) {
        return;
    }
    // The link is cleared only if it still points here. A player who has already been given to
    // another club keeps that link, but is still taken out of this club's counts.
    if (player->MyTeam() == this) {
        player->SetTeam(nullptr);
    }
    CountPlayer(player, -1);
}

// The step is 1 or -1. Removal subtracts the values the player has at that moment, so a change of
// position, salary or sale while in the squad must also be carried into these totals. A player
// added at 500 and removed at 700 would otherwise leave the salaries 200 too low.
void Team::CountPlayer(const Player* player, int step) {
    numPlayersTotal += step;
    numPlayersInSquad[player->Position()] += step;
    if (player->Position() != PlayerPosition::Keeper) {
        numPlayersField += step;
    }
    // A player who is already sold but still in the squad counts in the totals above, but not as
    // accountable.
    if (player->SoldToTeam() == nullptr) {
        numPlayersAccountable[player->Position()] += step;
    }
    totalSalaries += step * player->Salary();
}

int Team::GetTotalAccountableFieldPlayers() const {
    return GetTotalAccountablePlayers() - numPlayersAccountable[PlayerPosition::Keeper];
}

int Team::PlayersByPosition(PlayerPosition position) const {
    // Counts through the list itself instead of using the running totals.
    return static_cast<int>(std::ranges::count(players, position, &Player::Position));
}

void Team::ComputeAverageSkill() {
    int skills = 0;
    int keeperSkills = 0;
    int keepers = 0;
    for (const Player* player : players) {
        skills += player->skill;
        if (player->Position() == PlayerPosition::Keeper) {
            keeperSkills += player->skill;
            ++keepers;
        }
    }
    // With a keeper of 60 and field players of 70 and 81, the team average is 211 / 3 = 70, the
    // keepers' 60 and the field players' 151 / 2 = 75. A squad without keepers gets 0 for them.
    averageSkill = Mean(skills, players.Count());
    averageSkillKeeper = Mean(keeperSkills, keepers);
    averageSkillField = Mean(skills - keeperSkills, players.Count() - keepers);
}

int Team::GetSelectionWeight(int criteria) const {
    // Every criterion but AverageSkill weighs all clubs the same, with 1.
    return static_cast<TeamWeightCriteria>(criteria) == TeamWeightCriteria::AverageSkill ? averageSkill : 1;
}

void Team::SetHistoryDataLength() {
    // The limits depend on who coaches the club, so this has to run again when that changes. A
    // human coach's club keeps 50 transactions and a computer's 5, unless the option gives every
    // club the long lists.
    const bool keepsMore = ZubafonOptions::instance->allListsMaxSize || HasHumanCoach();
    teamBank.transactions.ChangeMaxLength(keepsMore ? TRANSACTIONS_LENGTH_HUMAN_MAX : TRANSACTIONS_LENGTH_COMPUTER_MAX);
    teamTicketIncomeList.ChangeMaxLength(keepsMore ? TICKETINCOME_LENGTH_HUMAN_MAX : TICKETINCOME_LENGTH_COMPUTER_MAX);
    if (MyCoach() != nullptr) {
        MyCoach()->coachEvents.ChangeMaxLength(keepsMore ? COACH_EVENTS_LENGTH_HUMAN_MAX
                                                         : COACH_EVENTS_LENGTH_COMPUTER_MAX);
    }
}

void Team::AddCompetitionWon(Competition* competition) {
    ++competitionsWon[competition];
}

void Team::PostLoad() {
    players.SetMyTeam(this);
}
