/*
 * Checks the tables of text the game loads at its start, the translations and the style colours.
 * The shipped translations are read line by line for gaps and uneven placeholders, then small
 * tables written in the tests show how loading treats aliases, missing cells, duplicates and bad
 * lines. Many faults do not stop a load but leave a message, so the captured log is compared along
 * with the values.
 */
#include <regex>
#include <set>

#include <QByteArray>
#include <gmock/gmock.h>

#include "platform/Resources.h"
#include "platform/Text.h"
#include "services/util/Texts.h"
#include "support/LogCapture.h"
#include "support/TestServices.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

// A set, so order and repeats do not count: "{1} {0}" equals "{0} a {1}". The pattern also takes
// an unclosed "{0" or a lone "}", which makes a broken placeholder differ from a whole one.
std::set<std::string> Placeholders(const std::string& text) {
    static const std::regex braces(R"(\{[^{}]*\}?|\})");
    return {std::sregex_token_iterator(text.begin(), text.end(), braces), std::sregex_token_iterator()};
}

TEST(ShippedTables, LoadCleanlyAndSayEverythingInEveryLanguage) {
    // Has to exist before the services, whose loading is what it listens to.
    LogCapture log;
    const TestServices services;
    EXPECT_THAT(log.Take(), IsEmpty());
    ASSERT_THAT(services.language.languagesSupported, ElementsAre("EN", "ES", "PT-BR"));

    for (const std::string& line : Text::Split(Resources::Join("translations"), '\n', Text::EmptyPieces::Drop)) {
        const std::vector<std::string> cells = Text::Split(line, ';');
        // An alias has two cells, its key and a target marked with an asterisk. Any other line has
        // four: the key and one text for each of the three languages.
        ASSERT_EQ(cells.size(), cells.size() > 1 && cells[1].starts_with('*') ? 2U : 4U) << line;
        EXPECT_EQ(cells[0], Text::ToUpper(cells[0]));
        for (std::size_t column = 1; column < cells.size(); ++column) {
            EXPECT_NE(Text::Trim(cells[column]), "") << line;
            // The first language is the measure for the others, as all are filled with the same
            // arguments.
            EXPECT_EQ(Placeholders(cells[column]), Placeholders(cells[1])) << line;
        }
    }
}

TEST(ShippedTables, EveryCountryHasTheOfThatNamesItsLeagueAndCup) {
    std::set<std::string> countries;
    std::set<std::string> ofs;
    for (const std::string& line : Text::Split(Resources::Join("translations"), '\n', Text::EmptyPieces::Drop)) {
        const std::string key = Text::Split(line, ';').at(0);
        // The longer prefix is tested first, because such a key also starts with "NAC_" and would
        // otherwise count as a country named "OF_" and so on.
        if (key.starts_with("NAC_OF_")) {
            ofs.insert(key.substr(7));
        } else if (key.starts_with("NAC_")) {
            countries.insert(key.substr(4));
        }
    }
    EXPECT_GT(countries.size(), 200U);
    EXPECT_EQ(ofs, countries);
}

TEST(Translations, TheChosenLanguageLastsAndSetsTheMoneyFormat) {
    const TemporaryFolder folder;
    {
        Services firstRun(AppFolders::Below(folder.path));
        EXPECT_EQ(Util::MoneyString(0), "€\u00A00");
        EXPECT_EQ(Util::MoneyString(-1500), "€\u00A0-1,500");
        EXPECT_EQ(Util::MoneyString(1'234'567), "€\u00A01,234,567");
        firstRun.language.SetLanguage("PT-BR");
        EXPECT_EQ(Util::MoneyString(-2'500'000), "R$\u00A0-2,500,000");
        // The last choice made is the one the second run must find, so PT-BR above leaves no trace
        // there.
        firstRun.language.SetLanguage("ES");
    }
    const Services secondRun(AppFolders::Below(folder.path));
    EXPECT_EQ(Translate("ID:options_title"), "Opciones");
    EXPECT_EQ(Util::MoneyString(1500), "1,500\u00A0€");
    EXPECT_EQ(Util::MoneyString(-1500), "-1,500\u00A0€");
    EXPECT_EQ(Util::AttendanceString(35'000), "35,000");
}

/// A controller over tables of the test's own.
struct OwnTables : testing::Test {
    void Load(const std::string& main, const std::string& temporary = "") {
        // Replaces the controller of an earlier call, so one test can load several tables in turn.
        language.emplace(main, temporary);
        language->StartController();
    }

    // The order of the members counts: the preferences need the folder, and the log is there
    // before a controller can write to it.
    TemporaryFolder folder;
    Preferences preferences{folder.path / "preferences"};
    LogCapture log;
    std::optional<LanguageController> language;
};

TEST_F(OwnTables, LookUpFillsArgumentsFollowsAliasesAndFallsBackToTheKey) {
    // The empty cell of HALF is dropped and "solo" moves up to EN, so ES is the one reported
    // missing. The second table has its columns the other way round and is read by its own header.
    // It adds EXTRA but may not replace SCORE.
    Load("KEY;EN;ES\r\nNAME;English;Español\r\n\r\nSAME;*SCORE\nSCORE;{1}\\n{0};{0} a {1}\nHALF;;solo\n",
         "KEY;ES;EN\nSCORE;no;no\nEXTRA;más;more\n");
    EXPECT_THAT(log.Take(), ElementsAre("There is no translation for HALF for the language ES",
                                        "The translation for SCORE already exists!"));
    // SAME leads to SCORE, whose {1} takes "{x}" and {0} takes 2. Braces brought in by an argument
    // are not filled again.
    EXPECT_EQ(Translate("SAME", 2, "{x}"), "{x}\n2");
    EXPECT_EQ(Translate("SCORE"), "{1}\n{0}");
    EXPECT_EQ(Translate("EXTRA"), "more");
    EXPECT_EQ(Translate("HALF"), "solo");
    EXPECT_EQ(Translate("ID:Nothing"), "Nothing");
    EXPECT_EQ(Translate("ID:"), "ID:");
    // One argument is too few for a text with two places, so the key comes back. With no arguments
    // at all the text is returned unfilled.
    EXPECT_EQ(Translate("SCORE", 1), "SCORE");
    language->activeLanguage = "ES";
    EXPECT_EQ(Translate("HALF"), "HALF");
    EXPECT_THAT(log.Take(), ElementsAre(StartsWith("Get_Translation error"), StartsWith("Get_Translation error")));
}

TEST_F(OwnTables, ADanglingAliasEndsTheLoadAndKeepsWhatWasRead) {
    // FIRST points to SECOND, which is itself an alias, and that ends the load. GOAL is known
    // although it stands below the failing line, while SECOND stays unresolved and yields its key.
    Load("KEY;EN\nNAME;English\nFIRST;*SECOND\nSECOND;*GOAL\nGOAL;Goal\n");
    EXPECT_THAT(log.Take(), ElementsAre(StartsWith("Fill_Translation() Exception. Line=3\nKey=FIRST")));
    EXPECT_EQ(Translate("GOAL"), "Goal");
    EXPECT_EQ(Translate("SECOND"), "SECOND");
}

TEST_F(OwnTables, AnUnknownLanguageFallsBackOnce) {
    preferences.SetString("activeLanguage", "XX");
    // Read during the load, so it is set before it. The language part alone decides: pt_PT finds
    // PT-BR. Where nothing fits, the table's one language is taken.
    qputenv("LC_ALL", "pt_PT.UTF-8");
    Load("KEY;EN;PT-BR\nNAME;English;Português\n");
    EXPECT_EQ(language->activeLanguage, "PT-BR");
    qputenv("LC_ALL", "C.UTF-8");
    Load("KEY;FR\nNAME;Français\n");
    EXPECT_EQ(Translate("NAME"), "Français");
    Load("");
    EXPECT_FALSE(language->TranslationsLoaded());
}

TEST(StyleTable, SkipsBadLinesAndResolvesReferences) {
    LogCapture log;
    // Keys are trimmed and matched without regard to case, colours may be split by semicolons or
    // commas, and a reference may stand before its definition. Blank lines are counted, which
    // makes the address line number 7. The second #A is refused, so the coach stays red.
    const ConfigManager style(
        ";note\n#A:255;0;0\r\nCOLOR_COACH_HUMAN:#A\n\n color_clock_normal :#LATE\n#LATE:0,0,255,128\n"
        "http://a:1\n#A:0;0;0\nCOLOR_CLOCK_ENDING:red\n");
    EXPECT_EQ(style.COLOR_COACH_HUMAN, Color::FromBytes(255, 0, 0));
    EXPECT_EQ(style.COLOR_CLOCK_NORMAL, Color::FromBytes(0, 0, 255, 128));
    EXPECT_EQ(style.COLOR_CLOCK_ENDING, Color());
    EXPECT_THAT(log.Take(), ElementsAre(StartsWith("1005"), StartsWith("1003: Invalid line (nr 7)"), StartsWith("1004"),
                                        HasSubstr("Key=COLOR_CLOCK_ENDING")));
}

TEST(StyleTable, ACircleOfReferencesEndsWithAWarning) {
    LogCapture log;
    const ConfigManager style("#A:#B\n#B:#A\nCOLOR_COACH_HUMAN:#A\n");
    EXPECT_THAT(log.Take(), ElementsAre(StartsWith("1005"), StartsWith("1005"), StartsWith("1005")));
    // The value is still a reference, as the circle never leads to a colour.
    EXPECT_THAT(*style.Find("COLOR_COACH_HUMAN"), StartsWith("#"));
}

}  // namespace
