/*
 * Checks the small value helpers at their edges: texts with characters beyond one unit, sorting by
 * language, number conversions out of range, enums with gaps, and dates that don't exist. The
 * functions are called directly and need no set-up, except that the sorting depends on a culture
 * shared by all of Text.
 */
#include <gmock/gmock.h>

#include "platform/DateTime.h"
#include "platform/Enums.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace {

// Starts below zero and leaves out 1 to 4, so its values can't be found by counting from zero.
enum class Zone { Down = -1, Level, Up = 5 };

TEST(Text, CountsUtf16UnitsAndNeverSplitsACharacter) {
    // The accented letter takes one unit and the trophy two. Two units would cut the trophy in
    // half, so Left gives the letter alone.
    EXPECT_EQ(Text::Length("é🏆"), 3U);
    EXPECT_EQ(Text::Left("é🏆x", 2), "é");
    EXPECT_EQ(Text::Left("é🏆x", 3), "é🏆");
    EXPECT_EQ(Text::ToUpper("são"), "SÃO");
}

TEST(Text, SortsAsTheLanguageDoes) {
    Text::SetCulture("EN");
    EXPECT_TRUE(Text::Precedes("Émile", "Zed"));
    EXPECT_TRUE(Text::Precedes("ana", "Bea"));
    // English treats ñ as an n with a mark, so the a and the z decide; in Spanish it is a letter
    // of its own after n.
    EXPECT_TRUE(Text::Precedes("ña", "nz"));
    Text::SetCulture("ES");
    EXPECT_TRUE(Text::Precedes("nz", "ña"));
}

TEST(Text, SortKeysOrderAsTheTextsCompare) {
    const std::vector<std::string> texts{"Zed", "ña", "nz",  "Émile", "emile", "ana",
                                         "Bea", "",   "a b", "ab",    "東京",  "1. FC"};
    for (const std::string_view language : {"EN", "ES", "PT-BR"}) {
        Text::SetCulture(language);
        for (const std::string& a : texts) {
            for (const std::string& b : texts) {
                const auto sign = [](int value) { return (value > 0) - (value < 0); };
                // Only the signs are compared, since the sizes of the two results need not agree.
                // Each text also meets itself, where both must give 0.
                EXPECT_EQ(sign(Text::SortKey(a).Compare(Text::SortKey(b))), sign(Text::Compare(a, b)))
                    << language << ": " << a << " / " << b;
            }
        }
    }
    Text::SetCulture("EN");
}

TEST(Numbers, ConversionsAreDefinedForEveryInput) {
    // A half goes to the even neighbour, so 2.5 goes down and 3.5 goes up.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    EXPECT_EQ(TruncateToInt(-1.9), -1);
    // A plain cast of these values is undefined in C++. NaN becomes 0, and what is too large or
    // too small stops at the nearest limit.
    EXPECT_EQ(TruncateToInt(std::nan("")), 0);
    EXPECT_EQ(TruncateToInt(-1e30), INT32_MIN);
    EXPECT_EQ(TruncateToInt64(HUGE_VAL), INT64_MAX);
}

TEST(Enums, KnowTheirNamesAndValues) {
    EXPECT_THAT(EnumValues<Zone>(), testing::ElementsAre(Zone::Down, Zone::Level, Zone::Up));
    EXPECT_EQ(EnumName(Zone::Down), "Down");
    EXPECT_FALSE(IsEnumValue(static_cast<Zone>(2)));
    EXPECT_FALSE(IsEnumValue(static_cast<Zone>(INT32_MAX)));
}

TEST(DateTime, ReadsAndWritesPatternsAndRefusesImpossibleDates) {
    EXPECT_EQ(DateTime::From(1, 1, 1), DateTime());
    EXPECT_EQ(DateTime::Parse("20240229235901", "yyyyMMddHHmmss"), DateTime::From(2024, 2, 29, 23, 59, 1));
    // A day of 86,400 seconds after the leap day is 1 March.
    EXPECT_EQ(DateTime::From(2024, 2, 29)->AddSeconds(86'400).ToString("dd-MM-yyyy"), "01-03-2024");
    EXPECT_EQ(DateTime::From(2023, 2, 29), std::nullopt);
    EXPECT_EQ(DateTime::Parse("soon", "yyyy"), std::nullopt);
}

}  // namespace
