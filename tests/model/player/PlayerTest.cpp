/*
 * Players are created and put through PostMatch to check the values derived from name and skill,
 * and what a match does to records, bans, locks and skill. Match facts are written into
 * playerMatch first, and PostMatch then carries them over into the lasting state. The final test
 * makes sure that enum values have their texts.
 */
#include "model/ClubFixture.h"
#include "platform/Enums.h"
#include "services/util/Texts.h"

using Players = ClubFixture;

TEST_F(Players, HiddenQualitiesComeFromTheWholeName) {
    const std::string name = "Maximiliano de Albuquerque Cavalcanti Neto";
    Player* striker = NewPlayer(PlayerPosition::Striker, 120, name);

    // The name has 42 characters and is cut to 30 for display, but the checksums run over all of
    // it.
    EXPECT_EQ(striker->Name(), name.substr(0, 30));
    // The caret is an exclusive or, not a power: a checksum of 4 gives 50, stored as 48. A
    // keeper's aim of 0 is therefore stored as 2.
    EXPECT_EQ(striker->aim, (10 * (Util::GetCheckSum("AIM" + name, 17) + 1)) ^ 2);
    EXPECT_EQ(striker->sickness, Util::GetCheckSum("SICK" + name, 10) + 1);
    EXPECT_EQ(NewPlayer(PlayerPosition::Keeper, 50, name)->aim, 2);
    // The requested skill of 120 is capped at 99.
    EXPECT_EQ(striker->skill, 99);
    EXPECT_EQ(striker->Salary(), 26'100);
}

TEST_F(Players, SalariesAndPricesFollowSkill) {
    for (const auto [skill, salary] :
         {std::pair{1, 100}, {10, 600}, {20, 1700}, {50, 7800}, {90, 21'100}, {99, 24'800}}) {
        EXPECT_EQ(Player::GetFairSalary(skill, PLAYER_SALARY_MAX), salary) << skill;
    }
    // The second argument caps the salary: 24,800 becomes 5000.
    EXPECT_EQ(Player::GetFairSalary(99, 5000), 5000);

    Player* player = NewPlayer();
    EXPECT_EQ(player->FairPrice(), 5'850'000);
    player->isStar = true;
    // A star costs 1.3 times as much: 5,850,000 * 1.3 = 7,605,000.
    EXPECT_EQ(player->FairPrice(), 7'605'000);
    EXPECT_EQ(NewPlayer(PlayerPosition::Keeper, 99)->FairPrice(), 22'096'800);
}

TEST_F(Players, AMatchIsAddedToHisRecordsAndCountsDownHisLockAndBan) {
    Competition* cup = world.allCompetitions.Create();
    Player* player = NewPlayer();
    // Setting a salary also locks it for NUM_MATCHES_BLOCKED_BY_SALARY matches, of which PostMatch
    // takes off one.
    player->SetSalary(9000);
    player->SetSuspended(1);
    player->playerMatch.goalsScored = 2;
    player->playerMatch.played = true;
    player->playerMatch.SetYellowCards(1);

    player->PostMatch(cup, 50, true);

    EXPECT_EQ(player->LockedFor(), NUM_MATCHES_BLOCKED_BY_SALARY - 1);
    EXPECT_TRUE(player->Available());
    EXPECT_EQ(player->playerSeason.GetGoals(cup), 2);
    EXPECT_THAT(player->history, testing::FieldsAre(2, 0, 1, 0, 1));
}

TEST_F(Players, TheMatchHeIsSentOffInDoesNotCountTowardsHisBan) {
    for (const bool secondYellow : {false, true}) {
        Player* player = NewPlayer();
        player->playerMatch.played = true;
        // Two yellow cards count as a sending-off just like a red one.
        secondYellow ? player->playerMatch.SetYellowCards(2) : player->playerMatch.SetRedCard(true);
        player->SetSuspended(1);

        player->PostMatch(nullptr, 50, true);
        EXPECT_EQ(player->Suspended(), 1) << secondYellow;

        // Without this reset he would still look sent off, and the second match would not count
        // down his ban either.
        player->playerMatch.Reset();
        player->PostMatch(nullptr, 50, true);
        EXPECT_TRUE(player->Available()) << secondYellow;
    }
}

TEST_F(Players, SkillLeavesItsBandOnlyWhenUnrestricted) {
    struct Case {
        int drift;
        bool restricted;
        bool star;
        int finalSkill;
    };
    // From skill 50, the restricted band reaches 5 points either way, or up to 64 for a star with
    // upward drift. Unrestricted skill runs on to the ends of the scale, 1 and 99, and without
    // drift it ends at 99.
    const Case cases[] = {{1, true, false, 55},  {1, true, true, 64},   {-1, true, false, 45}, {0, true, false, 50},
                          {1, false, false, 99}, {-1, false, false, 1}, {0, false, false, 99}};
    for (const Case& expected : cases) {
        Player* player = NewPlayer();
        player->isStar = expected.star;
        // Set once before the loop: the drift has to survive every PostMatch.
        player->playerMatch.deltaSkill = expected.drift;
        for (int match = 0; match < 5000; ++match) {
            player->PostMatch(nullptr, 50, expected.restricted);
        }
        EXPECT_EQ(player->skill, expected.finalSkill) << expected.drift << expected.restricted << expected.star;
    }
}

TEST_F(Players, EveryPositionBehaviourAndVerdictHasItsText) {
    // The check sits in this subscription: a missing key fails the test by name, so the texts
    // returned below can be ignored.
    const Subscription watch =
        services.language.keyMissing.Subscribe([](std::string_view key) { ADD_FAILURE() << key; });
    std::ranges::for_each(EnumValues<PlayerPosition>(), Player::GetPositionDesc);
    std::ranges::for_each(EnumValues<PlayerPosition>(), Player::GetPositionCode);
    std::ranges::for_each(EnumValues<PlayerBehaviour>(), Player::GetBehaviourDesc);
    std::ranges::for_each(EnumValues<SellPlayer>(), SellPlayerText);
    std::ranges::for_each(EnumValues<SellPlayer>(), SellPlayerAbbreviation);
    std::ranges::for_each(EnumValues<BuyPlayer>(), BuyPlayerText);
    for (const TransactionType type : EnumValues<TransactionType>()) {
        Transaction{.type = type}.GetDescription();
    }
}
