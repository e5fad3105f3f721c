#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "model/database/DbTeams.h"
#include "model/database/TeamFile.h"

namespace {

std::string WithClub(const std::string& members) {
    return R"({"AllTeams":[{)" + members + "}]}";
}

std::string WithPlayer(const std::string& members) {
    return WithClub(R"("players":[{)" + members + "}]");
}

TEST(TeamFile, WhatIsWrittenIsPlainJsonAndReadsBackTheSame) {
    DbTeams teams;
    teams.fileTitle = "\"Año\" \\ 1\n⚽";
    teams.SetFileDate(*DateTime::From(2024, 2, 29, 23, 59, 8));
    DbTeam& club = teams.AllTeams.emplace_back();
    club.previousTeamIDs = {"old", "older"};
    club.backColor = Color::FromBytes(1, 128, 255);
    club.savedLogoBytes = {0, 137, 255};
    club.players = {{"Zé", true, PlayerPosition::Striker, PlayerBehaviour::Rascal, "BRA"}};

    const std::string text = TeamFile::Write(teams);
    const DbTeams read = TeamFile::Read(text);

    EXPECT_EQ(TeamFile::Write(read), text);
    EXPECT_EQ(read.fileTitle, teams.fileTitle);
    EXPECT_EQ(read.FileDate(), DateTime::From(2024, 2, 29, 23, 59, 8));
    EXPECT_EQ(read.AllTeams.at(0).previousTeamIDs, club.previousTeamIDs);
    EXPECT_EQ(read.AllTeams.at(0).backColor, club.backColor);
    const auto written = nlohmann::ordered_json::parse(text)["AllTeams"][0];
    EXPECT_EQ(written["savedLogoBytes"].dump(), "[0,137,255]");
    EXPECT_EQ(written["players"].dump(),
              R"([{"name":"Zé","isStar":true,"position":10,"behaviour":6,"countryCode":"BRA"}])");
}

TEST(TeamFile, ToleratesUnknownMembersOddColoursAndImpossibleDates) {
    const DbTeams read = TeamFile::Read(
        "\xEF\xBB\xBF"
        R"({"dateYear":2023,"dateMonth":2,"dateDay":30,"AllTeams":[
        {"logo":{"level":"x","list":[null,{"players":3}]},"level":7,"savedLogoBytes":[1,2,3 , 4,5],
        "backColor":{"r":1e300,"g":-4,"b":0.5}}]})");

    EXPECT_EQ(read.FileDate(), DateTime());
    ASSERT_EQ(read.AllTeams.size(), 1U);
    EXPECT_EQ(read.AllTeams[0].level, 7);
    EXPECT_THAT(read.AllTeams[0].savedLogoBytes, testing::ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(read.AllTeams[0].backColor, (Color{1, 0, 0.5, 0}));
}

TEST(TeamFile, RefusesDamage) {
    std::string endlessSquad;
    for (int i = 0; i < 2000; ++i) {
        endlessSquad += "},{";
    }
    for (const std::string& text : std::vector<std::string>{"",
                                                            "[]",
                                                            "7",
                                                            "{} {}",
                                                            R"({"AllTeams":[{)",
                                                            "{\"fileTitle\":\"\xFF\"}",
                                                            R"({"AllTeams":{}})",
                                                            R"({"AllTeams":[1]})",
                                                            R"({"saved":1})",
                                                            R"({"x":)" + std::string(100'000, '['),
                                                            WithClub(R"("level":"7")"),
                                                            WithClub(R"("level":1.5)"),
                                                            WithClub(R"("level":4294967297)"),
                                                            WithClub(R"("coach":null)"),
                                                            WithClub(R"("backColor":[1,1,1])"),
                                                            WithClub(R"("savedLogoBytes":[1,256,3])"),
                                                            WithClub(R"("savedLogoBytes":[1,2,])"),
                                                            WithClub(R"("savedLogoBytes":[1,02,3])"),
                                                            R"({"AllTeams":[{"savedLogoBytes":[1,2)",
                                                            WithClub(R"("previousTeamIDs":[["a"]])"),
                                                            WithPlayer(R"("position":11)"),
                                                            WithPlayer(R"("position":-1)"),
                                                            WithPlayer(R"("position":4294967296)"),
                                                            WithPlayer(R"("behaviour":0)"),
                                                            WithPlayer(R"("behaviour":7)"),
                                                            WithPlayer(endlessSquad)}) {
        EXPECT_THROW(TeamFile::Read(text), TeamFile::Damaged) << text.substr(0, 80);
    }
}

TEST(TeamFile, ASharedFileMayNotAskForMoreThanAnyRealOne) {
    const auto squad = [](int players) {
        std::string list;
        for (int i = 0; i < players; ++i) {
            list += i == 0 ? "{}" : ",{}";
        }
        return R"("players":[)" + list + "]";
    };
    std::string manyClubs = R"({"AllTeams":[{})";
    for (std::size_t i = 1; i <= TeamFile::SHARED_FILE_LIMITS.clubs; ++i) {
        manyClubs += ",{}";
    }
    const std::string longName(TeamFile::SHARED_FILE_LIMITS.textBytesInClub + 1, 'a');
    // Each of these takes little room in the file and much in memory, or much time to compare.
    for (const std::string& text :
         {WithClub(squad(101)), WithClub(R"("coach":")" + longName + '"'), WithPlayer(R"("name":")" + longName + '"'),
          manyClubs + "]}", R"({"fileDescription":")" + std::string(20'000, 'a') + R"("})"}) {
        EXPECT_THROW(TeamFile::Read(text, TeamFile::SHARED_FILE_LIMITS), TeamFile::TooLarge) << text.substr(0, 80);
        EXPECT_NO_THROW(TeamFile::Read(text)) << text.substr(0, 80);  // The game's own database may hold them.
    }
    EXPECT_EQ(TeamFile::Read(WithClub(squad(100)), TeamFile::SHARED_FILE_LIMITS).AllTeams[0].players.size(), 100U);

    // The memory is counted as a whole: a million small players are too many, however they are spread.
    std::string crowd = R"({"AllTeams":[)";
    for (int club = 0; club < 19'000; ++club) {
        crowd += (club == 0 ? "{" : ",{") + squad(100) + "}";
    }
    EXPECT_THROW(TeamFile::Read(crowd + "]}", TeamFile::SHARED_FILE_LIMITS), TeamFile::TooLarge);
}

}  // namespace
