/*
 * Fills the sample screen with invented players, league tables and form values. Initialize sets
 * the plain values and hands the lists functions that build a row from its index, so rows can be
 * made when they are needed. Those functions count their calls and the press handlers note what
 * was pressed, which lets tests see how many rows were built and which presses arrived.
 */
#include "ui/KitSample.h"

#include <array>
#include <map>

#include "platform/Resources.h"
#include "services/ConfigManager.h"
#include "services/util/Texts.h"

namespace {

constexpr std::array NAMES = {"Tiago Valadares", "Nuno Seixal", "Mateo Arriola",
                              "Duarte Brandão",  "Kofi Annor",  "Maximiliano Albuquerque de Vasconcelos",
                              "Iker Zabala"};
constexpr std::array CLUBS = {"PENALTA",  "MONTEVIL", "AZENHAS",  "FOZ NOVA",
                              "CASTRELO", "VALDOURO", "SERRALVA", "RIBAMAR"};
constexpr std::array POSITIONS = {"GK", "CB", "CM", "ST"};
constexpr std::array SECTOR_COLORS = {"220;220;50", "30;120;220", "30;220;30", "220;30;30"};

// Picks a file of the folder by index, always the same one for the same listing, which is read
// once and then kept. Steps of seven spread neighbouring indexes: with 10 files, index 3 gives 21
// % 10 = 1. The folder must hold a file, and the index must not be negative.
std::string AnyOf(const std::string& folder, int index) {
    static std::map<std::string, std::vector<std::string>> filesByFolder;
    std::vector<std::string>& files = filesByFolder[folder];
    if (files.empty()) {
        files = Resources::List(folder);
    }
    return folder + "/" + files.at(static_cast<std::size_t>(index) * 7 % files.size());
}

}  // namespace

void KitSample::Initialize() {
    Set({{"tab", 0},
         {"tabs", std::vector<Row>{{{"text", "Squad"}},
                                   {{"text", "Tables"}, {"sprite", AnyOf("Flags", 22)}},
                                   {{"text", "Form"}},
                                   {{"text", "Empty"}}}},
         {"crest", AnyOf("Art/Team logos", 3)},
         {"sound", true},
         {"tactic", 1},
         {"name", ""},
         {"loan", 5},
         {"LoanMoved", [this](int millions) { Set("loan", std::max(millions, 3)); }},
         {"Note", [this](const std::string& press) { presses.push_back(press); }}});
    SetRows("players", 5000, [this](int i) -> Row {
        ++rowsBuilt;
        // Three players in a row share a position, so rows 0 to 2 are GK, 3 to 5 CB, and row 12
        // starts over with GK.
        return {{"position", POSITIONS[i / 3 % 4]},
                {"positionColor", Util::ParseColor(SECTOR_COLORS[i / 3 % 4])},
                {"flag", AnyOf("Flags", i % 9)},
                {"name", i == 4000 ? "<img src='x'>" : NAMES[i % NAMES.size()]},
                {"skill", 60 + i * 7 % 30},
                {"salary", Util::MoneyString(11900 + i * 700)},
                {"locked", i % 5 == 3},
                {"press", [this, i] { presses.push_back("player " + std::to_string(i)); }}};
    });
    FillTables(3, 8, "Division ");
    SetRows("nothing", 0, {});
}

void KitSample::FillTables(int divisions, int clubs, const std::string& title) {
    // The row function runs after this method may have returned, so it keeps its own copies of the
    // title and the counts. With 8 clubs, index 9 is place 2 of the second division: MONTEVIL with
    // 23 - 4 = 19 points, highlighted and in the promotion zone.
    SetRows("tables", static_cast<std::size_t>(divisions) * clubs, [=, this](int i) -> Row {
        ++tableRowsBuilt;
        const ConfigManager& style = *ConfigManager::instance;
        const int place = i % clubs + 1;
        return {{"section", title + std::to_string(i / clubs + 1)},
                {"place", place},
                {"zone", place <= 2  ? style.COLOR_OBSCURE_LIST_PROMOTION
                         : place > 6 ? style.COLOR_OBSCURE_LIST_RELEGATION
                                     : Color()},
                {"crest", AnyOf("Art/Team logos", i)},
                {"name", CLUBS[i % CLUBS.size()]},
                {"nameColor", i == 9 ? style.COLOR_COACH_HUMAN : style.COLOR_COACH_STANDARD},
                {"highlighted", i == 9},
                {"points", 23 - 2 * place}};
    });
}
