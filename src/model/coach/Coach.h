#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "model/GameConstants.h"
#include "model/club/ListOfTeams.h"
#include "model/coach/Account.h"
#include "model/coach/CoachEvent.h"
#include "model/coach/CoachHiring.h"
#include "model/competition/CompetitionMap.h"
#include "model/object/ChangeableName.h"
#include "model/object/ZubLimitedList.h"
#include "model/object/ZubObject.h"
#include "model/player/PlayerSearchOptions.h"

/// The ranking points a coach has earned this season.
struct CoachSeason {
    bool seasonPointsChanged = false;  ///< Since they were last sent to the server.

    std::int64_t SeasonPoints() const { return seasonPoints; }
    void SetSeasonPoints(std::int64_t points) {
        seasonPointsChanged = seasonPointsChanged || points != seasonPoints;
        seasonPoints = points;
    }
    void Reset() { seasonPoints = 0; }

    void Serialize(auto& archive) {
        archive("seasonPointsChanged", seasonPointsChanged);
        archive("seasonPoints", seasonPoints);
    }

private:
    std::int64_t seasonPoints = 0;
};

/// A human or computer coach, in a job or out of one. His skill follows his club's standing and decides which clubs
/// want him; his club's morale decides whether he stays.
class Coach final : public ZubObject {
public:
    Coach() = default;
    /// A human coach without a GUID or an account is given them.
    Coach(std::string_view coachName, double initSkill, bool isHuman = false, std::string guid = {},
          std::shared_ptr<Account> onlineAccount = nullptr);

    const std::string& Name() const { return name.Current(); }
    const std::string& OriginalName() const { return name.Original(); }
    const std::optional<std::string>& ChangedName() const { return name.Changed(); }
    void SetName(std::string_view newName) { name.Set(newName, COACH_NAME_LENGTH_MAX); }
    std::string ToString() const;

    Team* MyTeam() const { return team; }
    /// Only sets this side of the link; to appoint a coach, use `Team::SetCoach`.
    void SetMyTeam(Team* newTeam);
    /// Gives up a club that has another coach.
    void CheckTeamPointer();
    /// A human sits in front of this coach's decisions of that kind.
    bool Present(SimulationFlag simulationFlag) const;

    // Online identity; a human coach gets both on first use.
    const std::string& MyGUID();
    void CheckGUID();
    std::shared_ptr<Account> GetAccount();
    /// He takes the account's name.
    void SetAccount(std::shared_ptr<Account> newAccount);
    void CheckAccount();
    /// The person leaves the career: his club keeps him as a computer coach, who is nobody's account any more, so
    /// that the person may join again as a coach of his own.
    void LeaveToComputer();
    /// His account has an e-mail address and a password.
    bool HasAccount() const;

    // Days and seasons
    void PostMatch();
    void PostDay() override;
    void AdjustMySkill();
    void BeginSeason();
    void EndOfSeason();
    void PostLoad() override;

    // Career
    /// Records the event, books its prize for his club and gives him its ranking points.
    void AddEvent(CoachEventType type, Competition* competition = nullptr, CoachEventParameters args = {});
    bool HasEvents() const { return !coachEvents.IsEmpty(); }
    void AddCompetitionWon(Competition* competition);
    bool HasAnyTitle() const;
    int TotalNumberOfTitles() const;
    int CompetitionRankPoints() const;
    std::int64_t CurrentSocialPoints() const;
    bool ShallSendSocialPoints(bool newSeason, bool forceSend) const;
    void SocialPointsSent();

    // The coach market
    int MatchesToFire() const;
    bool CanResign() const;
    bool CanFire() const;
    CanHireCoach CanHireBasic() const;
    CanHireCoach CheckCanHire(const Team* club, FireCoachFlags flags) const;
    /// `pendingInvitations` may be null.
    CanHireCoach CanHire(const Team* club, const InvitationChain* pendingInvitations, FireCoachFlags flags) const;
    bool AcceptsInvitationByComputer(const Team* club) const;
    bool CanReceiveMoreInvitations() const;
    void OnInviteReceived() { ++teamInvitaionsAfterMatch; }
    void AddRefusedInvitation(Team* club);

    void Serialize(auto& archive) {
        ZubObject::Serialize(archive);
        archive("coachSeason", coachSeason);
        archive("totalSocialPoints", totalSocialPoints);
        archive("updateServerPoints", updateServerPoints);
        archive("human", human);
        archive("coachEvents", coachEvents);
        archive("refusedInvitations", refusedInvitations);
        archive("searchOptions", searchOptions);
        titles.SerializeAs("titles", archive);
        archive("matchesInTeam", matchesInTeam);
        archive("onVacation", onVacation);
        archive("teamID", teamID);
        archive("tryingToFire", tryingToFire);
        name.SerializeFields(archive);
        archive("mySkill", mySkill);
        archive("GUID", GUID);
        archive("errorSendingPoints", errorSendingPoints);
        archive("refreshPlayersInSubstitutionView", refreshPlayersInSubstitutionView);
        competitionsWon.SerializeAs("competitionsWon", archive);
        archive("teamInvitaionsAfterMatch", teamInvitaionsAfterMatch);
    }

    bool human = false;
    bool onVacation = false;           ///< The computer decides for him, and he earns no ranking points.
    bool tryingToFire = false;         ///< The market is looking for his successor right now.
    int matchesInTeam = 0;             ///< At his present club.
    int teamInvitaionsAfterMatch = 0;  ///< Invitations since his last match.
    double mySkill = 0;                ///< On the scale of a club's average skill.
    ListOfTeams refusedInvitations;    ///< Clubs he has turned down and not yet forgotten.

    CoachSeason coachSeason;
    std::int64_t totalSocialPoints = 0;  ///< Ranking points of finished seasons.
    bool updateServerPoints = true;
    bool errorSendingPoints = false;  ///< The last upload of his points failed.
    ZubLimitedList<CoachEvent> coachEvents{COACH_EVENTS_LENGTH_HUMAN_MAX};
    CompetitionMap<int> competitionsWon;
    CompetitionMap<int> titles;  ///< Titles that count for rank points; no rule awards any.

    std::optional<PlayerSearchOptions> searchOptions;  ///< None until he first searches the market.
    bool refreshPlayersInSubstitutionView = true;      ///< A change of formation picks the best side for it.

private:
    Team* team = nullptr;  ///< Found again by its id after a load.
    std::int64_t teamID = 0;
    ChangeableName name;
    std::string GUID;
    std::shared_ptr<Account> account;  ///< Not saved.
};
