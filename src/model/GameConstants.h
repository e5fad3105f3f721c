#pragma once

// The numbers the rules of the game are tuned with. Money is in whole currency units, times are in seconds and
// lengths of names in characters.

#include <array>
#include <cstdint>

// Players
inline constexpr int PLAYER_SKILL_MIN = 1;
inline constexpr int PLAYER_SKILL_MAX = 99;
inline constexpr int PLAYER_SKILL_STAR_INCREASE = 9;
inline constexpr int PLAYER_SKILL_NATIONALITY_INCREASE = 4;
inline constexpr int PLAYER_AIM_MAX = 17;
inline constexpr int PLAYER_SICKNESS_MAX = 10;
inline constexpr int PLAYER_NAME_LENGTH_MAX = 30;
inline constexpr int PLAYERSEARCH_SIZE_MAX = 50;
inline constexpr int NUM_MATCHES_BLOCKED_BY_SALARY = 10;
inline constexpr std::int64_t PLAYER_SALARY_MIN = 100;
inline constexpr std::int64_t PLAYER_SALARY_MAX = 200'000;

// Squads
inline constexpr int PLAYERS_PER_TEAM_MAX = 50;
inline constexpr int PLAYERS_PER_TEAM_DESIRED = 30;
inline constexpr int PLAYERS_PER_TEAM_MIN = 14;
inline constexpr int FIELD_PLAYERS_PER_TEAM_MIN = 10;
inline constexpr int GOALKEEPERS_PER_TEAM_MIN = 1;
inline constexpr int PLAYERS_IN_LINE_UP = 11;
inline constexpr int SUBSTITUTIONS_PER_MATCH_MAX = 5;
inline constexpr int SUBSTITUTES_IN_BENCH_MAX = 10;

/// Players a club wants at each position (Keeper to Striker), for five bands of club strength, weakest first.
inline constexpr std::array<std::array<int, 11>, 5> desiredNumPlayers{{
    {3, 2, 3, 2, 1, 2, 2, 2, 1, 1, 1},
    {3, 2, 3, 2, 1, 2, 2, 2, 2, 2, 2},
    {3, 3, 4, 3, 1, 2, 2, 2, 2, 2, 2},
    {4, 3, 4, 3, 2, 2, 3, 2, 2, 2, 2},
    {4, 3, 4, 3, 2, 2, 3, 2, 2, 2, 3},
}};

// Clubs
inline constexpr int TEAM_MORALE_MIN = 0;
inline constexpr int TEAM_MORALE_DEFAULT = 50;
inline constexpr int TEAM_MORALE_MAX = 100;
inline constexpr int TEAM_INIT_SKILL_MIN = 1;
inline constexpr int TEAM_INIT_SKILL_MAX = 99;
inline constexpr int TEAM_NAME_LENGTH_MAX = 30;
inline constexpr int TEAM_FULL_NAME_LENGTH_MAX = 40;
inline constexpr int TEAM_SHORT_NAME_LENGTH_MAX = 20;
inline constexpr int TEAM_MININAME_LENGTH_MAX = 15;

/// The largest change of morale after a win, a draw and a loss; a match applies a random share of it.
inline constexpr std::array<int, 3> moraleBonusHome{7, -3, -10};
inline constexpr std::array<int, 3> moraleBonusAway{10, 3, -7};

// Leagues
inline constexpr int TEAMS_PER_DIVISION_MIN = 2;
inline constexpr int TEAMS_PER_DIVISION_MAX = 20;
inline constexpr int TEAMS_PER_DIVISION_DEFAULT = 8;
inline constexpr int NUM_LEAGUE_ROUNDS_MAX = 38;
inline constexpr int NUM_DIVISION_CONFIGURATIONS = 9;
inline constexpr int TEAMS_IN_INTERNATIONAL_DIVISION_MAX = 50;

// Money
inline constexpr std::int64_t BANK_AMOUNT_MAX = 999'999'999'999;
inline constexpr float LOAN_INTEREST = 0.01F;  ///< Share of the loan paid after every match.
inline constexpr std::int64_t LOAN_MAX = 50'000'000;
inline constexpr std::int64_t LOAN_STEP = 1'000'000;
inline constexpr int STADIUM_MAX_NUMBER_SEATS = 100'000;
inline constexpr int STADIUM_SEATS_BLOCK_SIZE = 5'000;
inline constexpr std::int64_t STADIUM_SEATS_BASE_BLOCK_PRICE = 1'000'000;

// Prizes, before a competition's own factor
inline constexpr std::int64_t PRIZE_MONEY_COMPETITION_WINNER = 10'000'000;
inline constexpr std::int64_t PRIZE_MONEY_COMPETITION_SECOND = 3'000'000;
inline constexpr std::int64_t PRIZE_MONEY_COMPETITION_THIRD = 1'000'000;
inline constexpr std::int64_t PRIZE_MONEY_BEST_STRIKER = 1'000'000;

// Entries a history keeps
inline constexpr int TRANSACTIONS_LENGTH_HUMAN_MAX = 50;
inline constexpr int TRANSACTIONS_LENGTH_COMPUTER_MAX = 5;
inline constexpr int TICKETINCOME_LENGTH_HUMAN_MAX = 50;
inline constexpr int TICKETINCOME_LENGTH_COMPUTER_MAX = 5;
inline constexpr int COACH_EVENTS_LENGTH_HUMAN_MAX = 30;
inline constexpr int COACH_EVENTS_LENGTH_COMPUTER_MAX = 5;
inline constexpr int TRANSFERED_PLAYERS_LENGTH_MAX = 30;
inline constexpr int COACH_EVENT_NEWS_LENGTH_MAX = 30;
inline constexpr int COACH_EVENT_NEWS_PENDING_MAX = 100'000;  ///< News waiting to be shown: in effect all of it.
inline constexpr int LAST_WINNERS_LENGTH_MAX = 50;

// Coaches
inline constexpr int HUMAN_COACHES_MAX = 8;
inline constexpr int COACH_NAME_LENGTH_MAX = 50;
inline constexpr int COACH_EMAIL_LENGTH_MAX = 50;
inline constexpr int COACH_PASSWORD_LENGTH_MAX = 100;
inline constexpr int COACH_RECOVER_PASSWORD_CODE_LENGTH_MAX = 6;
inline constexpr int MORALE_TO_FIRE_BASE = 45;
inline constexpr int MORALE_TO_FIRE_HUMAN = 35;
inline constexpr int MORALE_TO_HIRE = 70;
inline constexpr int MORALE_TO_FIRE_DECREASE_PER_DIVISION = 3;

// Points for the world ranking of coaches
inline constexpr std::int64_t SOCIAL_POINTS_MATCH_HOME_WIN = 2;
inline constexpr std::int64_t SOCIAL_POINTS_MATCH_HOME_DRAW = 1;
inline constexpr std::int64_t SOCIAL_POINTS_MATCH_AWAY_WIN = 3;
inline constexpr std::int64_t SOCIAL_POINTS_MATCH_AWAY_DRAW = 2;
inline constexpr std::int64_t SOCIAL_POINTS_DIVISION_UP = 10;
inline constexpr std::int64_t SOCIAL_POINTS_DIVISION_DOWN = -10;
inline constexpr std::int64_t SOCIAL_POINTS_LEAGUE_WIN = 5;
inline constexpr std::int64_t SOCIAL_POINTS_LEAGUE_SECOND = 2;
inline constexpr std::int64_t SOCIAL_POINTS_LEAGUE_THIRD = 1;
inline constexpr std::int64_t SOCIAL_POINTS_NATIONAL_CUP_WIN = 3;
inline constexpr std::int64_t SOCIAL_POINTS_BEST_STRIKER = 2;
inline constexpr std::int64_t SOCIAL_POINTS_RESIGN = -50;
inline constexpr int SOCIAL_STANDINGS_MAX = 20;

// Match day
inline constexpr float PENALTIES_IN_MATCH_WAIT_TIME = 3.0F;
inline constexpr float MATCH_BREAK_WAIT_TIME = 4.0F;
inline constexpr float COACH_NEWS_WAIT_TIME = 10.0F;
inline constexpr int PENALTIES_COUNT_UNTIL_SUDDEN_DEATH = 5;

// Rewards
inline constexpr int REWARD_VIDEO_AD_COINS_MIN = 2;
inline constexpr int REWARD_VIDEO_AD_COINS_MAX = 5;
inline constexpr int HASH_SIZE = 8;
