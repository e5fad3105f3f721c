// Every form and question in every language and in both orientations: no text is cut short or runs out of its place.
#include <gmock/gmock.h>

#include "driver/GameDriver.h"
#include "driver/Items.h"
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

// A form to check: the name goes into failure messages, and open puts the view on top of the
// stack.
struct Form {
    const char* name;
    std::function<void()> open;
};

// The index of the first club with this country code. If there is none, the result equals the size
// of the list, which is no valid index, so the database must hold a club of that country.
int FirstClubOf(const char* country) {
    const std::vector<DbTeam>& all = LoadAndSavingTeams::instance->teams.AllTeams;
    return static_cast<int>(std::ranges::find(all, country, &DbTeam::countryCode) - all.begin());
}

const std::vector<Form>& Forms() {
    // The list is built once and outlives each GameDriver. Club lookups and translations therefore
    // sit inside the functions, where they run at each opening against the current instances and
    // language. An index of -1 opens a card for something new.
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

/// Where each text of the top view lies, and how much of it is in sight.
std::vector<std::string> TextsInSight(GameDriver& game) {
    game.Settle();
    std::vector<std::string> texts;
    for (const QQuickItem* label : Items::Labels(Items::TopRoot())) {
        // Rounding to whole pixels keeps tiny differences in the layout from counting as a change.
        const QRect area = Items::AreaInSight(*label).toRect();
        texts.push_back(Items::TextOf(*label) + " " + std::to_string(area.x()) + "," + std::to_string(area.y()) + " " +
                        std::to_string(area.width()) + "x" + std::to_string(area.height()));
    }
    return texts;
}

TEST(FormsFit, EveryFormIsLaidOutOnItsFirstOpeningInEitherOrientationAsAfterAResize) {
    for (const char* language : {"EN", "ES", "PT-BR"}) {
        // The driver lives for one round of the loop, so each language starts with a game of its
        // own.
        GameDriver game(language);
        for (const GameDriver::Size size : {GameDriver::LANDSCAPE, GameDriver::PORTRAIT}) {
            const GameDriver::Size other =
                size.width == GameDriver::LANDSCAPE.width ? GameDriver::PORTRAIT : GameDriver::LANDSCAPE;
            for (const Form& form : Forms()) {
                // The size is set before opening, so that the first layout itself is tested and
                // not one corrected by a later resize.
                game.Resize(size);
                form.open();
                const std::vector<std::string> opened = TextsInSight(game);
                EXPECT_THAT(game.ClippedTexts(), testing::IsEmpty())
                    << language << " " << form.name << " " << size.width;
                // Going to the other orientation and back forces a new layout at the same size. A
                // text that moved, grew or changed makes the two lists differ.
                game.Resize(other);
                game.Resize(size);
                EXPECT_EQ(opened, TextsInSight(game)) << language << " " << form.name << " " << size.width;
                // The form has to go before the next one opens, since the texts are read from the
                // top view.
                ViewStack::instance->Top()->Close();
                game.Settle();
            }
        }
    }
}

TEST(FormsFit, EveryFormAndQuestionHoldsItsTextsInEveryLanguageAndOrientation) {
    for (const char* language : {"EN", "ES", "PT-BR"}) {
        GameDriver game(language);
        for (const Form& form : Forms()) {
            form.open();
            game.Settle();
            // Here one opening is carried through the five sizes, so a form must also adapt while
            // it is open. With eight forms and three languages this makes 120 checks.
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
