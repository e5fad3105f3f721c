/*
 * Checks the JSON text of a club database in both directions: what the writer makes reads back the
 * same, and what the reader must not take is refused. Small builders put together texts or clubs
 * that sit at a limit or one step past it, and these go through the reader from memory, from a
 * file or from a span within one. A result is mostly judged by writing it again and comparing the
 * texts, a refusal by its exception type, its text key or its message. The later tests tie the
 * reader's count of memory and text to the footprint reckoned from the records, and the writer's
 * pieces to the text written whole. The tests share no changing state, just the builders and one
 * set of low limits.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "model/database/DbTeams.h"
#include "model/database/TeamFile.h"
#include "support/TemporaryFolder.h"

namespace {

// The members go in without their outer braces, so a case shows just what matters: "level":7
// becomes {"AllTeams":[{"level":7}]}.
std::string WithClub(const std::string& members) {
    return R"({"AllTeams":[{)" + members + "}]}";
}

// Builds on WithClub, so the player's members end up two lists deep, in the one player of the one
// club.
std::string WithPlayer(const std::string& members) {
    return WithClub(R"("players":[{)" + members + "}]");
}

TEST(TeamFile, WhatIsWrittenIsPlainJsonAndReadsBackTheSame) {
    DbTeams teams;
    teams.fileTitle = "\"Año\" \\ 1\n⚽";
    // A leap day, with seconds that are not zero, shows that no part of the date is lost or moved
    // on the way.
    teams.SetFileDate(*DateTime::From(2024, 2, 29, 23, 59, 8));
    DbTeam& club = teams.AllTeams.emplace_back();
    club.previousTeamIDs = {"old", "older"};
    club.backColor = Color::FromBytes(1, 128, 255);
    club.savedLogoBytes = {0, 137, 255};
    club.players = {{"Zé", true, PlayerPosition::Striker, PlayerBehaviour::Rascal, "BRA"}};

    const std::string text = TeamFile::Write(teams);
    const DbTeams read = TeamFile::Read(text);

    // Comparing the second text with the first covers whatever the writer puts out, also the
    // members that have no expectation of their own below.
    EXPECT_EQ(TeamFile::Write(read), text);
    EXPECT_EQ(read.fileTitle, teams.fileTitle);
    EXPECT_EQ(read.FileDate(), DateTime::From(2024, 2, 29, 23, 59, 8));
    EXPECT_EQ(read.AllTeams.at(0).previousTeamIDs, club.previousTeamIDs);
    EXPECT_EQ(read.AllTeams.at(0).backColor, club.backColor);
    // An ordered parse keeps the members as they stand in the text, so the dumps below also fix
    // their order. A plain nlohmann::json would sort them by name.
    const auto written = nlohmann::ordered_json::parse(text)["AllTeams"][0];
    // The logo is a list of plain numbers, one for each byte, from 0 to 255.
    EXPECT_EQ(written["savedLogoBytes"].dump(), "[0,137,255]");
    EXPECT_EQ(written["players"].dump(),
              R"([{"name":"Zé","isStar":true,"position":10,"behaviour":6,"countryCode":"BRA"}])");
}

TEST(TeamFile, ToleratesUnknownMembersOddColoursAndImpossibleDates) {
    // The text begins with a UTF-8 byte order mark, which must be skipped. The unknown "logo"
    // holds a "level" and a "players" of the wrong kind: neither may be taken for the club's own
    // members, nor refused.
    const DbTeams read = TeamFile::Read(
        "\xEF\xBB\xBF"
        R"({"dateYear":2023,"dateMonth":2,"dateDay":30,"AllTeams":[
        {"logo":{"level":"x","list":[null,{"players":3}]},"level":7,"savedLogoBytes":[1,2,3 , 4,5],
        "backColor":{"r":1e300,"g":-4,"b":0.5}}]})");

    // 30 February does not exist, so the date falls back to the default one while the rest of the
    // file is still read.
    EXPECT_EQ(read.FileDate(), DateTime());
    ASSERT_EQ(read.AllTeams.size(), 1U);
    EXPECT_EQ(read.AllTeams[0].level, 7);
    EXPECT_THAT(read.AllTeams[0].savedLogoBytes, testing::ElementsAre(1, 2, 3, 4, 5));
    // Channels are brought into the range from 0 to 1: 1e300 becomes 1, -4 becomes 0 and 0.5
    // stays. The alpha that the text leaves out is 0.
    EXPECT_EQ(read.AllTeams[0].backColor, (Color{1, 0, 0.5, 0}));
}

TEST(TeamFile, RefusesDamage) {
    // Put between the braces of WithPlayer, each "},{" closes one player and opens the next, so
    // 2000 of them make a squad of 2001 empty players in sound JSON.
    std::string endlessSquad;
    for (int i = 0; i < 2000; ++i) {
        endlessSquad += "},{";
    }
    // The numbers are picked to catch silent narrowing: 4294967297 cut to 32 bits would be a level
    // of 1, and 4294967296 a position of 0. Positions end at 10 and behaviours run from 1 to 6, so
    // the values just outside are refused. The 100,000 open brackets must end in an exception too,
    // not in an exhausted stack.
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
        // The message shows just the first 80 bytes, as some of these texts run to many thousands.
        EXPECT_THROW(TeamFile::Read(text), TeamFile::Damaged) << text.substr(0, 80);
    }
}

TEST(TeamFile, ASharedFileMayNotAskForMoreThanAnyRealOne) {
    // Empty players are the cheapest to write: three characters each with the comma, while each
    // takes a whole record in memory.
    const auto squad = [](int players) {
        std::string list;
        for (int i = 0; i < players; ++i) {
            list += i == 0 ? "{}" : ",{}";
        }
        return R"("players":[)" + list + "]";
    };
    // One club stands here already and the loop adds as many as the limit allows, so the text
    // holds exactly one club too many. Its end is added where it is used.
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
    // The other side of the limit: 101 players were refused above, 100 are read.
    EXPECT_EQ(TeamFile::Read(WithClub(squad(100)), TeamFile::SHARED_FILE_LIMITS).AllTeams[0].players.size(), 100U);

    // The memory is counted as a whole: small players are too many when there are enough, however they are spread.
    TeamFile::Limits lowMemory = TeamFile::SHARED_FILE_LIMITS;
    // One megabyte for 200 clubs of 100 players leaves about 52 bytes for each of the 20,000
    // players, less than their records take. No squad is too large by itself, so it is the sum
    // that refuses them.
    lowMemory.memoryBytes = 1 << 20;
    std::string crowd = R"({"AllTeams":[)";
    for (int club = 0; club < 200; ++club) {
        crowd += (club == 0 ? "{" : ",{") + squad(100) + "}";
    }
    EXPECT_THROW(TeamFile::Read(crowd + "]}", lowMemory), TeamFile::TooLarge);
    // The same squad alone fits, which shows that the low limit does not refuse a club as such.
    EXPECT_NO_THROW(TeamFile::Read(WithClub(squad(100)), lowMemory));
}

/// Limits low enough that a few hundred bytes pass them. A text may be written in six times its bytes.
constexpr TeamFile::Limits SMALL{.fileBytes = 4000,
                                 .clubs = 4,
                                 .playersPerClub = 4,
                                 .previousIDsPerClub = 4,
                                 .textBytesInClub = 16,
                                 .headerTextBytes = 16,
                                 .memoryBytes = 50'000};

// Each text runs against SMALL, and the answer tells three ends apart: read, too large with its
// text key, or damaged.
TEST(TeamFile, RefusesWhatWouldBeHeldWholeBeforeItIsHeldAndSaysWhy) {
    const std::string longRun(200, 'a');
    const std::string digits(100, '1');
    // A byte that is written as an escape of six characters.
    const auto escaped = [](int bytes) {
        // One such byte takes six characters in the file, so 16 of them fill 96 characters and
        // still fit a limit of 16 bytes, while 17 do not.
        std::string text;
        for (int i = 0; i < bytes; ++i) {
            text += "\\u0001";
        }
        return text;
    };
    std::string nulls;
    for (int i = 0; i < 20'000; ++i) {
        nulls += "null,";
    }
    // 300 bytes of logo: far more items than the 4 that the other lists may have, and more
    // characters than a text may have, yet it is read, as neither limit applies to logo bytes.
    std::string logo = "1";
    for (int i = 0; i < 299; ++i) {
        logo += ",1";
    }
    // A list of so many items: each list at its limit is read, and one past it asks for too much, however sound.
    const auto list = [](std::string_view item, int items) {
        std::string text = "[";
        for (int i = 0; i < items; ++i) {
            text += (i == 0 ? "" : ",") + std::string(item);
        }
        return text + "]";
    };
    struct Case {
        std::string text;
        std::string textKey;  ///< Empty for a damaged text, "-" for one that is read.
    };
    // Blanks count toward the size of the file: 3000 + 2 + 900 is 3902 and within the 4000 bytes,
    // 4000 + 2 is over. Unknown members are held to the limits as well, by name and by value, as
    // the reader has to hold them before it can pass over them. A number of 100 digits counts as
    // damage, not as size.
    for (const auto& [text, textKey] : std::vector<Case>{
             {std::string(3000, ' ') + "{}" + std::string(900, '\n'), "-"},
             {std::string(4000, ' ') + "{}", "EDITOR_FILE_OVER_SIZE_TEXT"},
             {R"({"fileTitle":")" + longRun + R"("})", "EDITOR_FILE_TOO_LARGE_TEXT"},
             {R"({"unknown":")" + longRun + R"("})", "EDITOR_FILE_TOO_LARGE_TEXT"},
             {"{\"" + longRun + R"(":1})", "EDITOR_FILE_TOO_LARGE_TEXT"},
             {R"({"fileTitle":")" + escaped(17) + R"("})", "EDITOR_FILE_TOO_LARGE_TEXT"},
             {R"({"fileTitle":")" + escaped(16) + R"("})", "-"},
             {R"({"dateYear":)" + digits + "}", ""},
             {R"({"unknown":[)" + digits + "]}", ""},
             {R"({"unknown":[1,2,3,{"a":[true,null]}]})", "-"},
             {WithClub(R"("savedLogoBytes":[)" + logo + "]"), "-"},
             {R"({"AllTeams":)" + list("{}", 4) + "}", "-"},
             {R"({"AllTeams":)" + list("{}", 5) + "}", "EDITOR_FILE_TOO_LARGE_TEXT"},
             {WithClub(R"("players":)" + list("{}", 4)), "-"},
             {WithClub(R"("players":)" + list("{}", 5)), "EDITOR_FILE_TOO_LARGE_TEXT"},
             {WithClub(R"("previousTeamIDs":)" + list(R"("old")", 4)), "-"},
             {WithClub(R"("previousTeamIDs":)" + list(R"("old")", 5)), "EDITOR_FILE_TOO_LARGE_TEXT"},
         }) {
        // TooLarge is caught first because a handler for a base type placed before it would take
        // it too, and its text key would be lost.
        const auto refusal = [&]() -> std::string {
            try {
                TeamFile::Read(text, SMALL);
                return "-";
            } catch (const TeamFile::TooLarge& error) {
                return error.textKey;
            } catch (const TeamFile::Damaged&) {
                return "";
            }
        };
        EXPECT_EQ(refusal(), textKey) << text.substr(0, 60);
    }

    // Blanks are passed over however many there are, but not within a text; many words without a value are not.
    const DbTeams blanks =
        TeamFile::Read(R"({"fileTitle":"a   b",)" + std::string(100'000, ' ') + R"("dateYear" :)" + "\n\t 20}");
    EXPECT_EQ(blanks.fileTitle, "a   b");
    EXPECT_EQ(blanks.dateYear, 20);
    // 20,001 words are refused, even with no limits given.
    EXPECT_THROW(TeamFile::Read(R"({"unknown":[)" + nulls + "null]}"), TeamFile::Damaged);
    // Each "null," is five characters, so the cut at 20,000 falls right behind a comma and leaves
    // 4000 of them. With the last one, 4001 words are read.
    EXPECT_NO_THROW(TeamFile::Read(R"({"unknown":[)" + nulls.substr(0, 20'000) + "null]}"));
}

/// The text of a file whose `member` begins `offset` characters in, after an unknown list of numbers.
std::string WithMemberAt(std::size_t offset, const std::string& member) {
    // The member must begin at exactly `offset`. The opening takes 12 characters and the end of
    // the list 3, and the rest is filled with "1," in pairs. For an odd rest, "10," takes three
    // characters and leaves an even one. With an offset of 20 the rest is 5: 12 + 3 + 2 + 3 = 20.
    std::string text = R"({"unknown":[)";
    // Unsigned, so an offset below 15 would wrap round, and 16 cannot be met, as "10," alone is
    // longer than the one character left. The offsets used here lie near 4096 or a megabyte.
    const std::size_t items = offset - text.size() - std::string_view("0],").size();
    text += items % 2 == 1 ? "10," : "";
    // The 3 is the room kept for "0],". That last item has no comma after it, which keeps the list
    // sound.
    while (text.size() + 3 < offset) {
        text += "1,";
    }
    return text + "0]," + member + "}";
}

/// The reader looks at the characters a few thousand at a time ahead of the parser and reads a file a megabyte at a
/// time. Wherever those stretches and pieces end, a text or a number is refused at the very character past its limit,
/// and blanks are passed over.
TEST(TeamFile, RefusesAtTheSameCharacterWhereverTheTextIsCut) {
    const auto escaped = [](int bytes) {
        std::string text;
        for (int i = 0; i < bytes; ++i) {
            text += "\\u0001";
        }
        return text;
    };
    TeamFile::Limits limits = SMALL;
    // The texts run a little past a megabyte, so the 4000 bytes of SMALL would refuse them for
    // their size before the member is reached.
    limits.fileBytes = 2 << 20;
    // A member to place across a cut, with the exact message expected of it.
    struct Case {
        std::string member;
        std::string refusal;  ///< Empty for one that is read.
    };
    // The number with an exponent has just 63 digits but 66 characters: it is refused because the
    // sign, the "e" and the "+" count as well. The last case lays 3000 blanks across the cut,
    // before a value that must still arrive.
    const std::vector<Case> cases{
        {R"("fileTitle":")" + escaped(16) + "\"", ""},
        {R"("fileTitle":")" + escaped(17) + "\"", "A text of more than 97 bytes"},
        {R"("unknown":)" + std::string(64, '7'), ""},
        {R"("unknown":)" + std::string(65, '7'), "A number of too many digits"},
        {R"("unknown":-1)" + std::string(60, '0') + "e+12", "A number of too many digits"},
        {R"("dateYear":)" + std::string(3000, ' ') + "20", ""},
    };
    TemporaryFolder folder;
    const Path file = folder.path / "cut.qk71";
    // The two places where a cut may fall: the end of a stretch looked at ahead, and the end of a
    // piece read from a file.
    for (const std::size_t end : {std::size_t{4096}, std::size_t{1} << 20}) {
        // The member begins `before` characters ahead of the cut, so the cut wanders through it.
        // For 4096 there are 13 places, 1, 10 and so on to 109. For the megabyte, whose texts are
        // 256 times as long, there are five: 1, 28, 55, 82 and 109.
        for (std::size_t before = 1; before < 110; before += end > 4096 ? 27 : 9) {
            for (const auto& [member, refusal] : cases) {
                const std::string text = WithMemberAt(end - before, member);
                const auto outcome = [&](const std::function<DbTeams()>& read) -> std::string {
                    try {
                        const DbTeams teams = read();
                        // For the member with the blanks it is not enough that nothing was thrown:
                        // a year lost at the cut would otherwise pass as read.
                        return member.starts_with(R"("dateYear")") && teams.dateYear != 20 ? "not read" : "";
                    } catch (const TeamFile::Damaged& error) {
                        // The message names the limit that was passed, so a refusal for another
                        // reason fails the test.
                        return error.what();
                    }
                };
                EXPECT_EQ(outcome([&] { return TeamFile::Read(text, limits); }), refusal) << before << member;
                // A text near 4096 never reaches the end of a first file piece, so the slower way
                // through a file is taken just for the megabyte.
                if (end > 4096) {
                    Files::WriteSafely(file, text);
                    EXPECT_EQ(outcome([&] { return TeamFile::ReadFile(file, limits); }), refusal) << before << member;
                }
            }
        }
    }
}

/// Logos of these bytes, as the writer puts them.
DbTeams WithLogos(std::size_t clubs, std::size_t bytes) {
    DbTeams teams;
    for (std::size_t club = 0; club < clubs; ++club) {
        std::vector<std::uint8_t> logo;
        for (std::size_t i = 0; i < bytes; ++i) {
            // As 37 is odd, the values go through all 256 bytes before they repeat: 0, 37, 74,
            // 111, 148, 185, 222, 3. Numbers of one, two and three digits thus mix, and a cut can
            // fall anywhere in one. Adding the club makes the logos differ, so mixed up clubs
            // would show.
            logo.push_back(static_cast<std::uint8_t>(i * 37 + club));
        }
        teams.AllTeams.emplace_back().savedLogoBytes = std::move(logo);
    }
    return teams;
}

TEST(TeamFile, CountsWhatTheRecordsTakeAndReadsAFileInPiecesAsAWhole) {
    // Logos of 10 KB each: with what a list reserves as it grows, each would count up to twice.
    constexpr TeamFile::Limits LOGOS{.fileBytes = 1 << 20,
                                     .clubs = 100,
                                     .playersPerClub = 1,
                                     .textBytesInClub = 16,
                                     .headerTextBytes = 16,
                                     .memoryBytes = 6 * 10'000 + 6 * sizeof(DbTeam) + 1000};
    // Six logos use the limit up to the spare 1000 bytes. A seventh needs 10,000 more.
    EXPECT_EQ(TeamFile::Read(TeamFile::Write(WithLogos(6, 10'000)), LOGOS).AllTeams.size(), 6U);
    try {
        // The text stays well within its megabyte: 70,000 bytes of logo take at most four
        // characters each, about 280,000. So it is the memory that refuses it.
        TeamFile::Read(TeamFile::Write(WithLogos(7, 10'000)), LOGOS);
        // Without this, a reader that throws nothing would pass unnoticed, as the expectation
        // stands in the handler.
        ADD_FAILURE() << "read beyond its memory";
    } catch (const TeamFile::TooLarge& error) {
        EXPECT_EQ(error.textKey, "EDITOR_FILE_TOO_MUCH_TEXT");
    }

    // Logos that run over the pieces in which a file is read, from any place in a number.
    TemporaryFolder folder;
    // About 3.6 characters a byte make some 7.5 million characters, so the file is read in several
    // pieces and the logos run across their ends.
    const DbTeams teams = WithLogos(3, 700'000);
    const std::string text = TeamFile::Write(teams);
    Files::WriteSafely(folder.path / "logos.qk71", text);
    const DbTeams read = TeamFile::ReadFile(folder.path / "logos.qk71", TeamFile::SHARED_FILE_LIMITS);
    EXPECT_EQ(TeamFile::Write(read), text);
    for (const DbTeam& club : read.AllTeams) {
        // The lists hold no spare room, so the memory counted for a logo is the memory it really
        // takes.
        EXPECT_EQ(club.savedLogoBytes.capacity(), club.savedLogoBytes.size());
    }

    // The flag is set before the reading begins, so the outcome does not depend on timing.
    const std::atomic<bool> stop = true;
    EXPECT_THROW(TeamFile::ReadFile(folder.path / "logos.qk71", TeamFile::SHARED_FILE_LIMITS, &stop),
                 TeamFile::Stopped);
    // A file that is not there is reported as damage, so callers have one kind of failure to
    // handle.
    EXPECT_THROW(TeamFile::ReadFile(folder.path / "missing.qk71", TeamFile::SHARED_FILE_LIMITS), TeamFile::Damaged);
    TeamFile::Limits small = TeamFile::SHARED_FILE_LIMITS;
    // One byte less than the file has, which is the tightest limit that must refuse it.
    small.fileBytes = text.size() - 1;
    EXPECT_THROW(TeamFile::ReadFile(folder.path / "logos.qk71", small), TeamFile::TooLarge);
}

/// The database is written a piece at a time between other bytes, and read back, fingerprinted and checked from there.
/// The footprint of a database is exactly what the reader counts of its text and its memory: the limits that admit
/// it read it back, and the least byte less refuses it.
TEST(TeamFile, AFootprintIsWhatTheReaderCounts) {
    DbTeams teams;
    teams.fileDescription = "A description longer than a string holds inside itself";
    teams.fileTitle = "Short";
    // Each club has other amounts, from the first with no logo and no players to the last with
    // 5200 logo bytes, 12 players and 5 former IDs. Short and long strings mix because a short one
    // may live inside its record and a long one takes memory of its own.
    for (int i = 0; i < 5; ++i) {
        DbTeam& club = teams.AllTeams.emplace_back();
        // Quotes, line breaks and control characters are longer in the file than in memory, so
        // text and memory cannot be reckoned from one another.
        club.shortName = i % 2 == 0 ? "Ré" : "A \"quoted\" name\nwith\ta control \x01 and \\";
        club.longName = std::string(static_cast<std::size_t>(i) * 20, 'x') + "Æ";
        club.teamID = fmt::format("{:08}-0000-0000-0000-000000000000", i);
        club.previousTeamIDs.assign(static_cast<std::size_t>(i), "short");
        club.previousTeamIDs.emplace_back("a former ID that is longer than sixteen bytes");
        club.savedLogoBytes.assign(static_cast<std::size_t>(i) * 1'300, static_cast<std::uint8_t>(i * 60));
        club.players.resize(static_cast<std::size_t>(i) * 3, {"A player of a long name", false, PlayerPosition::Keeper,
                                                              PlayerBehaviour::Standard, i == 2 ? "BRA" : ""});
    }
    const std::string text = TeamFile::Write(teams);
    const TeamFile::Footprint footprint = TeamFile::FootprintOf(teams);
    EXPECT_EQ(footprint.clubs, teams.AllTeams.size());
    EXPECT_EQ(footprint.textBytes, text.size());

    // The three counted limits are set to just what the database takes. Being equal to a limit is
    // allowed, so nothing is passed and the text is read.
    TeamFile::Limits exact = TeamFile::STORED_LIMITS;
    exact.memoryBytes = footprint.memoryBytes;
    exact.fileBytes = footprint.textBytes;
    exact.clubs = footprint.clubs;
    EXPECT_EQ(TeamFile::LimitPassed(footprint, exact), "");
    EXPECT_EQ(TeamFile::Read(text, exact).AllTeams.size(), teams.AllTeams.size());
    // Pointers to members let one loop lower each limit in turn, with the key that must name it.
    const std::vector<std::pair<std::size_t TeamFile::Limits::*, std::string_view>> limits{
        {&TeamFile::Limits::memoryBytes, "DATABASE_TOO_MUCH_MEMORY"},
        {&TeamFile::Limits::fileBytes, "DATABASE_TOO_MUCH_TEXT"},
        {&TeamFile::Limits::clubs, "DATABASE_TOO_MANY_CLUBS"}};
    for (const auto& [limit, textKey] : limits) {
        // A fresh copy each time keeps the other two limits exact, so just one is passed and the
        // key is certain.
        TeamFile::Limits less = exact;
        --(less.*limit);
        EXPECT_EQ(TeamFile::LimitPassed(footprint, less), textKey);
        // EXPECT_THROW also accepts a type derived from the one named, so this holds whichever of
        // the reader's refusals comes.
        EXPECT_THROW(TeamFile::Read(text, less), TeamFile::Damaged) << textKey;
    }

    // A former ID that a club takes over adds no more than it is reckoned to.
    DbTeam& club = teams.AllTeams.back();
    const TeamFile::Footprint before = TeamFile::FootprintOf(club);
    for (const std::string id : {"x", "a former ID of \"more\" than sixteen bytes", "Zé\x01"}) {
        club.previousTeamIDs.push_back(id);
        const TeamFile::Footprint after = TeamFile::FootprintOf(club);
        const TeamFile::Footprint reckoned = TeamFile::FootprintOfFormerID(id);
        // The text may be reckoned too high but never too low, or a club taking over an ID could
        // pass a limit unnoticed. The memory has to agree to the byte.
        EXPECT_LE(after.textBytes, before.textBytes + reckoned.textBytes) << id;
        EXPECT_EQ(after.memoryBytes, before.memoryBytes + reckoned.memoryBytes) << id;
        // Takes the ID off again, so `before` stays the right start for the next one.
        club.previousTeamIDs.pop_back();
    }
}

TEST(TeamFile, ATextInPiecesIsTheWholeTextAndIsReadFromItsPlaceInAFile) {
    const DbTeams teams = WithLogos(3, 700'000);
    const std::string text = TeamFile::Write(teams);
    std::string pieces;
    std::size_t pieceCount = 0;
    std::size_t longestPiece = 0;
    TeamFile::Write(teams, [&](std::string_view piece) {
        pieces += piece;
        ++pieceCount;
        longestPiece = std::max(longestPiece, piece.size());
    });
    EXPECT_EQ(pieces, text);
    EXPECT_GT(pieceCount, 1U);
    // A club written in one go would be about a third of the text. Half of that is the bound here.
    EXPECT_LT(longestPiece, text.size() / 3 / 2) << "a club's logo comes in pieces too";

    // A club or a piece of a logo a call, or all at once; no clubs at all. A logo of many megabytes is written in
    // pieces of tens of kilobytes, over as many calls.
    DbTeams withoutLogos = teams;
    for (DbTeam& club : withoutLogos.AllTeams) {
        club.savedLogoBytes.clear();
    }
    const DbTeams none;
    for (const bool pieceByPiece : {true, false}) {
        for (const DbTeams* each : std::initializer_list<const DbTeams*>{&teams, &withoutLogos, &none}) {
            const DbTeams& written = *each;
            // The writer keeps its place between calls. The second function given to WriteSome is
            // asked whether to stop for now, and WriteSome returns true once the text is complete.
            TeamFile::GradualWriter writer(written);
            std::string gradual;
            // Starts at 1 because the loop counts just the calls that leave something to write,
            // not the last one that ends it.
            std::size_t calls = 1;
            while (!writer.WriteSome([&](std::string_view piece) { gradual += piece; }, [=] { return pieceByPiece; })) {
                ++calls;
            }
            EXPECT_EQ(gradual, TeamFile::Write(written));
            if (!pieceByPiece) {
                EXPECT_EQ(calls, 1U);
            } else if (each == &teams) {
                // 2,100,000 bytes over 102,400 is 20 in whole numbers, so at least 21 calls are
                // needed.
                EXPECT_GT(calls, 3 * 700'000 / (100 << 10)) << "a call writes less than 100 KB of a logo";
            } else {
                // One call for each club and one more: 4 for the three clubs without logos, 1 for
                // the database without clubs.
                EXPECT_EQ(calls, written.AllTeams.size() + 1);
            }
        }
    }
    // The clubs may change between two calls, even to fewer or to a shorter logo: the text is then of neither state.
    for (const bool isShorter : {true, false}) {
        // A copy for each round, since the change spoils it. The writer reads from this very
        // object, so it must outlive the writer.
        DbTeams changing = teams;
        TeamFile::GradualWriter writer(changing);
        std::string gradual;
        for (int call = 0; !writer.WriteSome([&](std::string_view piece) { gradual += piece; }, [] { return true; });
             ++call) {
            // The condition has already written when the body runs, so the change comes after the
            // sixth call, of the more than 20 that the whole takes. The writer's place may then
            // lie past the end of what is left, and it must still come to an end.
            if (call == 5) {
                isShorter ? changing.AllTeams[0].savedLogoBytes.resize(10) : changing.AllTeams.clear();
            }
        }
        EXPECT_NE(gradual, TeamFile::Write(changing));
        EXPECT_NE(gradual, text);
    }

    TemporaryFolder folder;
    const Path file = folder.path / "framed.data";
    Files::WriteSafely(file, "front" + text + "back");
    // "front" is five bytes, so the text begins at 5. Neither it nor "back" may reach the parser
    // or the fingerprint.
    const TeamFile::Span span{5, text.size()};
    TeamFile::Fingerprint read;
    EXPECT_EQ(TeamFile::Write(TeamFile::ReadFile(file, TeamFile::STORED_LIMITS, nullptr, span, &read)), text);
    TeamFile::Fingerprint whole;
    whole.Add(text);
    // The value depends on the bytes and not on how they are handed over, so pieces of 3, 9 and
    // the remaining bytes give the same as the whole.
    TeamFile::Fingerprint cut;
    for (const std::string_view piece : {text.substr(0, 3), text.substr(3, 9), text.substr(12)}) {
        cut.Add(piece);
    }
    EXPECT_EQ(read.Value(), whole.Value());
    EXPECT_EQ(cut.Value(), whole.Value());
    TeamFile::Fingerprint changed;
    // The same length with another last character: the fingerprint has to notice a single byte.
    changed.Add(text.substr(0, text.size() - 1) + "]");
    EXPECT_NE(changed.Value(), whole.Value());

    EXPECT_NO_THROW(TeamFile::CheckFile(file, TeamFile::STORED_LIMITS, span));
    // One byte more takes in the "b" of "back" behind the closing brace, which is no longer sound
    // JSON.
    EXPECT_THROW(TeamFile::CheckFile(file, TeamFile::STORED_LIMITS, {5, text.size() + 1}), TeamFile::Damaged);
    TeamFile::Limits small = TeamFile::STORED_LIMITS;
    // Room for two of the three logos, with nothing left for the records.
    small.memoryBytes = 2 * 700'000;  // The check counts the clubs it lets go, as the loading would.
    EXPECT_THROW(TeamFile::CheckFile(file, small, span), TeamFile::TooLarge);
    // And their number, though it holds one at a time.
    TeamFile::Limits fewClubs = TeamFile::STORED_LIMITS;
    fewClubs.clubs = teams.AllTeams.size() - 1;
    EXPECT_THROW(TeamFile::CheckFile(file, fewClubs, span), TeamFile::TooLarge);
    fewClubs.clubs = teams.AllTeams.size();
    EXPECT_NO_THROW(TeamFile::CheckFile(file, fewClubs, span));
}

}  // namespace
