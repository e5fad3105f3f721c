/*
 * Lists, weighted choice, bounded histories and saved worlds are checked here on small sets of
 * clubs and players. The last test follows a career through writing, reading into a second World,
 * relinking and swapping it into the running one, where World::instance decides which world
 * objects look each other up in.
 */
#include "model/ClubFixture.h"
#include "platform/nrbf/Nrbf.h"

using testing::ElementsAre;

using ObjectModel = ClubFixture;

TEST_F(ObjectModel, ListsStepAroundAndExclusiveOnesRefuseRepeats) {
    Player* first = NewPlayer();
    Player* last = NewPlayer();
    ZubList<Player> list(true);
    for (Player* player : {first, last, first}) {
        list.Add(player);
    }

    // The repeated add of first is ignored and does not move it to the end.
    EXPECT_THAT(std::vector(list.begin(), list.end()), ElementsAre(first, last));
    EXPECT_EQ(list.Next(last, true), first);
    EXPECT_EQ(list.Next(last, false), nullptr);
    EXPECT_EQ(list.Previous(first, true), last);
    EXPECT_EQ(list.Previous(first, false), nullptr);
    // A player who is not in the list has no neighbour, even when stepping around is allowed.
    EXPECT_EQ(list.Next(NewPlayer(), true), nullptr);
}

TEST_F(ObjectModel, WeightedChoiceFollowsTheWeightsAndIsUniformWithoutAny) {
    const ListOfTeams clubs{NewClub(), NewClub(), NewClub()};
    const auto timesDrawn = [&](std::array<int, 3> weights) {
        std::array<int, 3> times{};
        for (int i = 0; i < 3; ++i) {
            clubs[i]->averageSkill = weights[i];
        }
        for (int draw = 0; draw < 1200; ++draw) {
            ++times[clubs.IndexOf(clubs.GetRandomItem(TeamWeightCriteria::AverageSkill))];
        }
        return times;
    };
    // Over 1200 draws the deviation is about 15 to 16, so a margin of 60 is nearly four of them.
    // Weights 1, 0, 3 give a quarter and three quarters: 300 and 900.
    const auto about = [](int times) { return testing::AllOf(testing::Gt(times - 60), testing::Lt(times + 60)); };

    EXPECT_THAT(timesDrawn({1, 0, 3}), ElementsAre(about(300), 0, about(900)));
    EXPECT_THAT(timesDrawn({0, 0, 0}), testing::Each(about(400)));
    EXPECT_EQ(ListOfTeams().GetRandomItem(TeamWeightCriteria::AverageSkill), nullptr);
}

TEST_F(ObjectModel, AHistoryKeepsItsNewestEntries) {
    ZubLimitedList<int> history(3);
    const auto entries = [&] { return std::vector(history.begin(), history.end()); };
    for (const int entry : {1, 2, 3, 4}) {
        history.Add(entry);
    }
    EXPECT_THAT(entries(), ElementsAre(2, 3, 4));

    // Shrinking to 2 drops the oldest entry for good; growing to 5 afterwards does not bring it
    // back.
    history.ChangeMaxLength(2);
    history.ChangeMaxLength(5);
    EXPECT_THAT(entries(), ElementsAre(3, 4));
    EXPECT_EQ(ZubLimitedList<int>(-1).MaxLength(), 1);
}

TEST_F(ObjectModel, ASecondWorldIsReadAndRelinkedBesideTheRunningOne) {
    // Pushes the IDs past 32 bits, so a reader that shortens them would fail to relink.
    ZubObject::lastUsedID = std::int64_t{1} << 40;
    Team* seller = NewClub();
    Team* buyer = NewClub(1000);
    Player* player = seller->players.Last();
    // Signing only arranges the move. It is still pending when the world is saved, and
    // TransferPlayers carries it out in the loaded one.
    buyer->SignPlayer(player, 400);
    // Shuffled so that links cannot come out right merely by list position.
    world.allPlayers.Shuffle();
    std::string bytes;
    Nrbf::Write(bytes, World::SavedLists(world));

    World loaded;
    std::string_view rest = bytes;
    auto lists = World::SavedLists(loaded);
    Nrbf::Read(rest, lists);
    {
        // PostLoad has to resolve links within the loaded world, so that one is current just for
        // this block.
        const World::Scope scope(loaded);
        loaded.allTeams.PostLoad();
        loaded.allPlayers.PostLoad();
    }
    ASSERT_EQ(World::instance, &world);
    world.SwapCareer(loaded);
    world.TransferPlayers();

    // The old object is untouched by the transfer; its counterpart with the same ID has moved.
    EXPECT_EQ(player->MyTeam(), seller);
    EXPECT_EQ(world.FindPlayerByID(player->ID())->MyTeam(), world.FindTeamByID(buyer->ID()));
    EXPECT_EQ(world.FindTeamByID(player->ID()), nullptr);
    std::ranges::for_each(world.allTeams, ExpectInStep);
}
