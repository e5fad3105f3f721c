#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/GameConstants.h"
#include "model/match/MatchTypes.h"
#include "model/object/ChangeableName.h"
#include "model/player/PlayerBase.h"
#include "model/player/PlayerRecords.h"
#include "platform/Color.h"

class Country;

/// A footballer. He never ages or retires: his skill drifts towards the level of his club's place in the league, and
/// his aim and proneness to injury follow from his name, so they are the same in every career.
class Player final : public PlayerBase {
public:
    Player() = default;
    Player(std::string_view fullName, bool star, PlayerPosition playsAt, PlayerBehaviour conduct, Country* nationality,
           int initialSkill);

    // Who he is (Player.cpp)
    const std::string& Name() const { return name.Current(); }
    const std::string& OriginalName() const { return name.Original(); }
    const std::optional<std::string>& ChangedName() const { return name.Changed(); }
    void SetName(std::string_view newName) { name.Set(newName, PLAYER_NAME_LENGTH_MAX); }
    /// The name as lists show it, with an asterisk for a star.
    std::string GetName() const override;

    std::string BehaviourDesc() const { return GetBehaviourDesc(behaviour); }
    std::string PositionDesc() const { return GetPositionDesc(Position()); }
    std::string PositionCode() const { return GetPositionCode(Position()); }
    Color PositionColor() const { return PositionColor(Position()); }
    static std::string GetBehaviourDesc(PlayerBehaviour of);
    static std::string GetPositionDesc(PlayerPosition of);
    static std::string GetPositionCode(PlayerPosition of);
    static Color PositionColor(PlayerPosition of);

    // Days and seasons (Player.cpp)
    /// Gives him a skill near his club's target, and the salary for it, when a career starts.
    void Initialize(int targetSkill);
    void BeginSeason() { playerSeason.Reset(); }
    void EndOfSeason() { Unlock(); }
    void PostDay() override { SetInjured(Injured() - 1); }
    /// Runs after every match of his club, whether he played or not.
    void PostMatch(Competition* competition, int targetPlayerSkill, bool skillChangeRestricted);
    /// A restricted skill only moves towards the target, or within a few points of it.
    void ChangeSkillAfterMatch(int targetPlayerSkill, bool skillChangeRestricted);

    // Salary and price (market/PlayerMarket.cpp)
    static std::int64_t GetFairSalary(int forSkill, std::int64_t maxSalary);
    /// What that club finds fair: the richer it is, the more.
    static std::int64_t GetFairSalary(int forSkill, const Team* payingTeam, std::int64_t maxSalary);
    std::int64_t MyFairInitSalary() const;
    std::int64_t MyFairSalary() const;
    std::int64_t FairPrice() const;
    /// `spontaneous`: he asks for it himself, which he does only once his lock has run out altogether.
    bool CanChangeSalary(bool spontaneous) const;
    std::int64_t MaxSalaryIncrease() const;
    /// Signs for the proposed salary if it is near enough to his demand, which he names either way.
    bool AcceptsNewSalary(std::int64_t newSalaryProposed, std::int64_t& newSalaryDemanded);
    void ComputeLoss();
    /// Asks some clubs other than `forTeam` whether they would top the best offer.
    void ComputeBestOffer(const Team* forTeam, bool startOfSeason);
    /// Asks the best bidder what he would pay today.
    void CheckBestOffer();

    // On the pitch (match/PlayerInMatch.cpp)
    /// His skill with the bonuses for stars and for playing in his own country.
    int GetGameSkill() const;
    int GetGameSpotSkill(PlayerPosition formationPosition) const;
    int GetGameSpotSkill(PlayerPosition formationPosition, int gameSkill) const;
    int GoalSkill() const { return skill * aim * (isStar ? STAR_GOAL_FACTOR : 1); }
    /// The criteria are those of `PlayerWeightCriteria`.
    int GetSelectionWeight(int criteria) const override;
    MatchEventType ShootPenalty(const Player* keeper, bool inMatchPenalty) const;
    void ResetMatch() { playerMatch.Reset(); }

    void Serialize(auto& archive) {
        PlayerBase::Serialize(archive);
        name.SerializeFields(archive);
        archive("country", country);
        archive("isStar", isStar);
        archive("skill", skill);
        archive("aim", aim);
        archive("sickness", sickness);
        archive("behaviour", behaviour);
        archive("playerLoss", playerLoss);
        archive("nextSalary", nextSalary);
        archive("directSellPrice", directSellPrice);
        archive("playerMatch", playerMatch);
        archive("history", history);
        archive("playerSeason", playerSeason);
    }

    int skill = PLAYER_SKILL_MIN;  ///< 1 to 99.
    Country* country = nullptr;    ///< His nationality.
    bool isStar = false;
    int aim = 0;       ///< Weighs his chance of being the scorer; the further forward he plays, the higher.
    int sickness = 1;  ///< Proneness to injury, 1 to 10.
    PlayerBehaviour behaviour = PlayerBehaviour::Standard;
    PlayerMatch playerMatch;
    PlayerHistory history;
    double playerLoss = 0;             ///< How much his club would miss him, as of `ComputeLoss`.
    std::int64_t nextSalary = 0;       ///< His salary at the club that has bought him.
    std::int64_t directSellPrice = 0;  ///< His club sells him at once for this; 0 when he is not for sale.
    PlayerSeason playerSeason;

private:
    static constexpr int STAR_GOAL_FACTOR = 3;

    ChangeableName name;
};
