// Every form and question in every language and in both orientations: no text is cut short or runs out of its place.
#include <gmock/gmock.h>

#include "driver/GameDriver.h"
#include "editor/files/TeamFiles.h"
#include "model/database/LoadAndSavingTeams.h"
#include "services/LanguageController.h"
#include "ui/ScreenController.h"
#include "ui/ViewStack.h"
#include "ui/dialogs/DialogPopUpView.h"

namespace {

/// Both orientations, and windows of other shapes, which give a form less room across or down.
constexpr std::array SIZES{GameDriver::PORTRAIT, GameDriver::LANDSCAPE, GameDriver::Size{1024, 768},
                           GameDriver::Size{720, 900}, GameDriver::Size{1600, 720}};

struct Form {
    const char* name;
    std::function<void()> open;
};

int FirstClubOf(const char* country) {
    const std::vector<DbTeam>& all = LoadAndSavingTeams::instance->teams.AllTeams;
    return static_cast<int>(std::ranges::find(all, country, &DbTeam::countryCode) - all.begin());
}

const std::vector<Form>& Forms() {
    static const std::vector<Form> forms{
        {"new club", [] { Screens().ShowEditTeamCard(-1, {}, {}, {}, -1, -1); }},
        {"club", [] { Screens().ShowEditTeamCard(FirstClubOf("BRA"), {}, {}, {}, -1, -1); }},
        {"new player", [] { Screens().ShowEditPlayerCard(FirstClubOf("BRA"), -1, {}, {}); }},
        {"player", [] { Screens().ShowEditPlayerCard(FirstClubOf("BRA"), 0, {}, {}); }},
        {"share", [] { OpenShareTeams(std::vector{LoadAndSavingTeams::instance->teams.AllTeams.at(0)}); }},
        {"question with a box",
         [] {
             Screens().ShowDialogPopUpCheckBox(
                 Translate("GEN_CHOOSE_TEAM"), Translate("FLAG_CHOOSE_INITIAL_TEAM"),
                 Translate("FLAG_ASKCHOOSEINITIALTEAM"), [] {}, [] {}, std::make_shared<BooleanObj>(BooleanObj{true}));
         }},
        {"options", [] { Screens().ShowOptionsView(); }},
        {"account", [] { Screens().ShowAccountView(AccountViewMode::Login, nullptr, [](const auto&) {}); }},
    };
    return forms;
}

TEST(FormsFit, EveryFormAndQuestionHoldsItsTextsInEveryLanguageAndOrientation) {
    for (const char* language : {"EN", "ES", "PT-BR"}) {
        GameDriver game(language);
        for (const Form& form : Forms()) {
            form.open();
            game.Settle();
            for (const GameDriver::Size size : SIZES) {
                game.Resize(size);
                EXPECT_THAT(game.ClippedTexts(), testing::IsEmpty())
                    << language << " " << form.name << " " << size.width;
            }
            ViewStack::instance->Top()->Close();
            game.Settle();
        }
    }
}

}  // namespace
