/*
 * Creates players and carries their records and skill from match to match. Aim and sickness are
 * derived from the full name once, on construction, and a later renaming leaves them alone. After
 * a match, `PostMatch` books what `playerMatch` holds into the season and the career, then lets
 * `ChangeSkillAfterMatch` try a step of one point. It must therefore run before `ResetMatch` wipes
 * that record.
 */
#include "model/player/Player.h"

#include "platform/Enums.h"
#include "services/LanguageController.h"
#include "services/ZubafonOptions.h"
#include "services/util/Random.h"
#include "services/util/Texts.h"

namespace {

constexpr int INITIAL_SKILL_SPREAD = 3;
constexpr int SKILL_BAND = 5;  ///< How far from its target a skill moves freely.

// Chances, each as "one in".
constexpr int SKILL_STEP_ODDS_RISING = 5;
constexpr int SKILL_STEP_ODDS = 10;
constexpr int EXTRA_STEP_ODDS_KEEPER = 10;
constexpr int EXTRA_STEP_ODDS_FIELD = 5;

// Indexed by sector in `PositionColor`, so the order must match that of the sectors.
constexpr std::array<Color, NUM_PLAYER_SECTORS> playerPositionColors{
    Color::FromBytes(220, 220, 50),
    Color::FromBytes(30, 120, 220),
    Color::FromBytes(30, 220, 30),
    Color::FromBytes(220, 30, 30),
};

int ClampSkill(int skill) {
    return std::clamp(skill, PLAYER_SKILL_MIN, PLAYER_SKILL_MAX);
}

// The draw runs from 0 to `odds` - 1, so odds of 5 succeed one time in five.
bool OneIn(int odds) {
    return Util::GetRandomInt(odds) == 0;
}

// Position value 3 with talent 5 gives 15 ^ 2 = 13, while 2 with 3 gives 6 ^ 2 = 4: the result
// lies 2 above or below the product.
int AimFromName(std::string_view name, PlayerPosition position) {
    const int talent = Util::GetCheckSum(fmt::format("AIM{0}", name), PLAYER_AIM_MAX) + 1;
    // An exclusive or, not a square: the scoring rates are tuned to it.
    return (static_cast<int>(position) * talent) ^ 2;
}

int SicknessFromName(std::string_view name) {
    return Util::GetCheckSum(fmt::format("SICK{0}", name), PLAYER_SICKNESS_MAX) + 1;
}

}  // namespace

Player::Player(std::string_view fullName, bool star, PlayerPosition playsAt, PlayerBehaviour conduct,
               Country* nationality, int initialSkill)
    : PlayerBase(playsAt),
      skill(ClampSkill(initialSkill)),
      country(nationality),
      isStar(star),
      aim(AimFromName(fullName, playsAt)),
      sickness(SicknessFromName(fullName)),
      behaviour(conduct) {
    // The first name set also becomes the original one, cut to the maximum length; aim and
    // sickness above used the uncut text.
    SetName(fullName);
    salary = MyFairInitSalary();
}

std::string Player::GetName() const {
    return isStar ? Name() + "*" : Name();
}

std::string Player::GetBehaviourDesc(PlayerBehaviour of) {
    return Translate(fmt::format("PLAYER_BEHAVIOUR_{0}", EnumName(of)));
}

std::string Player::GetPositionDesc(PlayerPosition of) {
    return Translate(fmt::format("PLAYER_POSITION_DESC_{0}", EnumName(of)));
}

std::string Player::GetPositionCode(PlayerPosition of) {
    return Translate(fmt::format("PLAYER_POSITION_CODE_{0}", EnumName(of)));
}

Color Player::PositionColor(PlayerPosition of) {
    return playerPositionColors[EnumIndex(GetPositionSector(of))];
}

void Player::Initialize(int targetSkill) {
    skill = ClampSkill(targetSkill + Util::GetRandomInt(-INITIAL_SKILL_SPREAD, INITIAL_SKILL_SPREAD));
    salary = MyFairSalary();
}

void Player::PostMatch(Competition* competition, int targetPlayerSkill, bool skillChangeRestricted) {
    SetLockedFor(LockedFor() - 1);
    playerSeason.AddGoals(competition, playerMatch.goalsScored);
    history.goalsScored += playerMatch.goalsScored;
    history.redCards += playerMatch.RedCard() ? 1 : 0;
    history.yellowCards += playerMatch.YellowCards();
    history.injuries += playerMatch.injured ? 1 : 0;
    history.matchesPlayed += playerMatch.played ? 1 : 0;
    if (!ZubafonOptions::instance->repeatSameCalendarDay) {
        // A star drifts around a higher target than his team-mates.
        ChangeSkillAfterMatch(targetPlayerSkill + (isStar ? PLAYER_SKILL_STAR_INCREASE : 0), skillChangeRestricted);
    }
    // The match he was sent off in is not one of those he must sit out.
    if (!playerMatch.sentOff) {
        SetSuspended(Suspended() - 1);
    }
}

void Player::ChangeSkillAfterMatch(int targetPlayerSkill, bool skillChangeRestricted) {
    const int drift = playerMatch.deltaSkill;
    if (!OneIn(drift > 0 ? SKILL_STEP_ODDS_RISING : SKILL_STEP_ODDS)) {
        return;
    }
    // With a target of 60, a rising skill moves freely up to 65 and a falling one down to 55.
    // Movement towards the target is free from any distance.
    const bool staysInBand =
        (drift > 0 && skill < targetPlayerSkill + SKILL_BAND) || (drift < 0 && skill > targetPlayerSkill - SKILL_BAND);
    const int extraStepOdds = Position() == PlayerPosition::Keeper ? EXTRA_STEP_ODDS_KEEPER : EXTRA_STEP_ODDS_FIELD;
    // Beyond the band a second draw must succeed too: an unrestricted field player rises there in
    // 1 of 5 × 5 = 25 matches, and a keeper falls in 1 of 10 × 10 = 100.
    if (staysInBand || (!skillChangeRestricted && OneIn(extraStepOdds))) {
        skill = ClampSkill(skill + (drift < 0 ? -1 : 1));
    }
}
