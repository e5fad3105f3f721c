/*
 * Checks the text exchanged with the web server: forms that go out, replies, ranking records and
 * menu XML that come in, and follower counts as they are shown. Each test gives fixed input to
 * static functions and compares what comes back, so the tests share no state and need no order.
 */
#include <gtest/gtest.h>

#include "online/AccountCommands.h"
#include "online/MenuInfo.h"
#include "online/WorldRanking.h"

TEST(WebRecords, FormsKeepTheirOrderAndEscapeWhatTheServerReserves) {
    // A space turns into a plus, and é into its two UTF-8 bytes in lower-case hex, %c3%a9.
    EXPECT_EQ(Util::GetForm("url", AccountCommands::RegisterForm{"g-1", "a b&c", "é@x.pt", "*(~_)\n"}),
              "url&coachGuid=g-1&coachName=a+b%26c&email=%c3%a9%40x.pt&pwd=*(~_)%0a");
    EXPECT_EQ(Util::Encrypt("gôl", "abc123"), "E1DCBF889238");
    EXPECT_EQ(Util::Encrypt("", "abc123"), "");
}

TEST(WebRecords, TheRequestIdIsTheSecondHalfOfTheSecondLine) {
    EXPECT_EQ(Util::ReadGUID("OK\r\nanything; 42a \r\nmore"), "42a");
    // No second line, no semicolon in it, or two of them: each gives an empty id.
    for (const char* answer : {"", "a;b", "OK\nid", "OK\na;b;c"}) {
        EXPECT_EQ(Util::ReadGUID(answer), "") << answer;
    }
}

TEST(WebRecords, RepliesAreReadByNameOrRefusedWhole) {
    const auto coaches = Util::ReadRecords<Get_Ranking>(
        R"({"data": [{"coachName": "Ana", "points": 5000000000, "rankingPosition": "7", "coachId": 12, "x": [1]},
                     {"teamName": null}]})");
    ASSERT_EQ(coaches.size(), 2U);
    // 5,000,000,000 needs 64 bits; the quoted 7 becomes a number and the bare 12 a text.
    EXPECT_EQ(std::tuple(coaches[0].coachName, coaches[0].points, coaches[0].rankingPosition, coaches[0].coachId),
              std::tuple("Ana", 5'000'000'000, 7, "12"));
    EXPECT_EQ(coaches[1].teamName, "");

    for (const char* empty : {R"({"data": []})", "{}", R"([{"points": 1}])"}) {
        EXPECT_TRUE(Util::ReadRecords<Get_Ranking>(empty).empty()) << empty;
    }
    // An error code that cannot be read must not pass for 0, which means success.
    for (const char* bad : {"", "Sorry", "3", R"({"data": 1})", R"({"data": [1]})",
                            R"({"data": [{"errorCode": "E1"}]})", R"({"data": [{"errorCode": 4294967296}]})"}) {
        // 4294967296 is 2 to the power 32, so cut to 32 bits it would read as 0.
        EXPECT_THROW(Util::ReadRecords<AccountCommands::Reply>(bad), Util::ReplyError) << bad;
    }
}

TEST(WebRecords, MenuInfoTakesTheLastCaptionAndLinkInsideInfoText) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"<r><info><infotext><caption>A</caption><link>a</link></infotext>"
         "<infotext><caption>B &amp; C</caption></infotext></info><caption>no</caption></r>",
         "B & C", "a"},
        {"<info><caption>no</caption><INFOTEXT><link>no</link></INFOTEXT></info>", "", ""},
        {"\n<?xml version='1.0'?><info><infotext><caption>Cut</caption><li", "Cut", ""},
        {"Not XML", "", ""},
    };
    // The first case keeps link "a", because the later infotext has a caption but no link to
    // replace it.
    for (const auto& [xml, caption, link] : cases) {
        const MenuInfo info = MenuInfo::Parse(xml);
        EXPECT_EQ(info.caption + "|" + info.link, std::string(caption) + "|" + link) << xml;
    }
}

TEST(WebRecords, FollowerCountsAreRoundedDown) {
    const std::pair<int, const char*> cases[] = {{0, ""},         {999, "999"},    {1'000, "1.0K"},
                                                 {1'999, "1.9K"}, {10'500, "10K"}, {2'345'678, "2M"}};
    for (const auto& [count, text] : cases) {
        // 1,999 gives 1.9K, where rounding to the nearest would give 2.0K.
        EXPECT_EQ(WorldRanking::FollowersText(count), text);
    }
}
