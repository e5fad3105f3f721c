/*
 * Tests the interface kit on the live KitSample screen: its templates, lists, inputs, focus,
 * timers and style lookup. Most tests use the Kit fixture, act through the GameDriver as a player
 * would, and then read either the screen's values or the counters and presses that the sample
 * records. The tests without the fixture work on templates or on a style table directly. Expected
 * texts and numbers follow from the formulas by which KitSample builds its rows.
 */
#include <QDirIterator>
#include <QQmlComponent>
#include <QRegularExpression>
#include <QTest>
#include <gmock/gmock.h>

#include "driver/GameDriver.h"
#include "services/ConfigManager.h"
#include "services/GameEvent.h"
#include "services/LanguageController.h"
#include "services/util/Texts.h"
#include "ui/KitSample.h"
#include "ui/ScreenController.h"
#include "ui/ZubComponent.h"
#include "ui/quick/GameWindow.h"
#include "ui/quick/Style.h"
#include "ui/quick/Templates.h"
#include "ui/quick/ViewTemplate.h"

using Key = GameDriver::Key;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// The order of the members matters: the game has to run before the sample can be opened, and it is
// destroyed after the pointer. The pointer turns false once the view has closed, which several
// tests check.
class Kit : public testing::Test {
protected:
    GameDriver game;
    ViewPointer<KitSample> sample = ZubView::Open<KitSample>();
};

TEST(Templates, AllCompile) {
    // The driver is not called, but it has to live while the test reads the instances that belong
    // to a running game.
    const GameDriver game;
    EXPECT_EQ(Templates::instance->CompileAll().toStdString(), "");
}

TEST(Templates, NameOnlyThemeEntriesAndTextKeysThatExist) {
    const GameDriver game;
    const QVariantMap theme = Style::Theme();
    // A match fills one of the two groups: the first with the name after Theme, the second with a
    // literal key given to tr. A key put together from pieces is not matched, as a comma or
    // bracket must follow the closing quote.
    const QRegularExpression use(R"re(\bTheme\.(\w+)|\btr\("(\w+)"[,)])re");
    for (QDirIterator entry(":/qml", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories); entry.hasNext();) {
        QFile file(entry.next());
        ASSERT_TRUE(file.open(QFile::ReadOnly));
        for (const QRegularExpressionMatch& match : use.globalMatch(QString::fromUtf8(file.readAll()))) {
            EXPECT_TRUE(theme.contains(match.captured(1)) ||
                        LanguageController::instance->Translations().contains(match.captured(2).toStdString()))
                << file.fileName().toStdString() << ": " << match.captured().toStdString();
        }
    }
}

TEST_F(Kit, ALongListBuildsOnlyWhatIsSeenAndShowsNamesAsTheyAre) {
    // Pressing rows this far apart makes the list jump, yet fewer than 200 of the 5,000 rows may
    // be built on the way.
    game.Press("players/4000");
    game.Press("players/4999");
    game.Press("players/4000");
    EXPECT_THAT(game.Texts("players/4000"), testing::Contains("<img src='x'>"));
    EXPECT_THAT(sample->presses, ElementsAre("player 4000", "player 4999", "player 4000"));
    EXPECT_LT(sample->rowsBuilt, 200);

    sample->GoToPosition("players", 0, 300);
    // Only row 0 has this salary, so its text tells whether the top of the list is in sight.
    EXPECT_THAT(game.Text("players"), HasSubstr(Util::MoneyString(11900)));
    game.Wheel("players", 2);
    EXPECT_THAT(game.Text("players"), Not(HasSubstr(Util::MoneyString(11900))));
    // A drag that begins on a row scrolls the list and must not count as a press, so there are
    // still three.
    game.DragBy("players/10", 0, -200);
    EXPECT_EQ(sample->presses.size(), 3U);
}

TEST_F(Kit, AListMakesOnlyTheRowsInSightWhenItOpensAndWhenItIsShownAndMoved) {
    // The whole rows that fit, and one more for a row cut off at either end: a height of 500 with
    // rows of 40 gives 12 + 2 = 14.
    const auto rowsInSight = [this](const std::string& list) {
        return static_cast<int>(std::stod(game.Property(list, "height")) /
                                std::stod(game.Property(list, "rowHeight"))) +
               2;
    };
    game.Settle();
    EXPECT_LE(sample->rowsBuilt, rowsInSight("players"));

    // Filled while hidden, the list is as tall as its 200 rows until its layout places it.
    sample->FillTables(20, 10, "Division ");
    // Set back to zero so that only rows built by showing and moving the list are counted. Both
    // happen before the game settles, when the list may not have its final height yet.
    sample->tableRowsBuilt = 0;
    sample->Set("tab", 1);
    sample->GoToPosition("tables", 0, 0);
    game.Settle();
    EXPECT_THAT(game.Text("tables"), testing::StartsWith("Division 1 | Pts | 1 | PENALTA"));
    EXPECT_LE(sample->tableRowsBuilt, rowsInSight("tables"));
}

TEST(Templates, AListThatGoesAsSoonAsItIsShownLeavesNothingToRunAfterIt) {
    GameDriver game;
    QQmlComponent component(&Templates::instance->Engine());
    component.setData("import Zubafon\nRowList { visible: false }", QUrl("qrc:/qml/ListThatGoes.qml"));
    std::unique_ptr<QObject> list(component.create());
    ASSERT_TRUE(list) << component.errorString().toStdString();
    list->setProperty("visible", true);
    // The list is destroyed before any event has run. Work that showing it had put off must go
    // with it, or it would reach a deleted object in the two calls below.
    list.reset();
    QCoreApplication::processEvents();
    game.Step(1);
}

TEST_F(Kit, AListIsOneStopForTabAndTakesTheArrowKeys) {
    // Moves on until the list has the focus; the limit of 12 keeps a list that cannot be reached
    // from looping forever.
    for (int stops = 0; stops < 12 && game.Property("players", "activeFocus") != "true"; ++stops) {
        game.PressKey(Key::Tab);
    }
    for (const Key key : {Key::Down, Key::Down, Key::Up, Key::Enter, Key::Tab}) {
        game.PressKey(key);
    }
    // Row 0 is current when the focus arrives, so the arrows lead to 1, 2 and back to 1, where
    // Enter presses. One more Tab leaves the whole list and does not go to its next row.
    EXPECT_THAT(sample->presses, ElementsAre("player 1"));
    EXPECT_EQ(game.Property("backButton", "activeFocus"), "true");
}

TEST_F(Kit, SectionsFollowARefillAndAWantedRowStaysInSight) {
    game.Press("tabs/1");
    sample->FillTables(9, 3, "Group ");
    EXPECT_THAT(game.Text("tables"),
                HasSubstr("Group 1 | Pts | 1 | PENALTA | 21 | 2 | MONTEVIL | 19 | 3 | AZENHAS | 17 | Group 2"));

    sample->FillTables(4, 8, "Division ");
    // Row 31 is the last of 32: division 4, place 8, RIBAMAR with 23 - 16 = 7 points. It has to be
    // in sight again after the window has changed shape twice.
    sample->GoToPosition("tables", 20, 31);
    game.Resize(GameDriver::PORTRAIT);
    game.Resize(GameDriver::LANDSCAPE);
    EXPECT_THAT(game.Text("tables"), testing::AllOf(HasSubstr("Division 4"), testing::EndsWith("8 | RIBAMAR | 7")));

    // The list shrinks from 32 rows to 2 while scrolled to its end, and nothing of the old rows
    // may remain.
    sample->FillTables(1, 2, "Final ");
    EXPECT_EQ(game.Text("tables"), "Final 1 | Pts | 1 | PENALTA | 21 | 2 | MONTEVIL | 19");
}

TEST_F(Kit, InputsShowWhatTheScreenMakesOfThem) {
    game.Press("tabs/2");
    game.Slide("loan", 17);
    EXPECT_EQ(sample->Get<int>("loan"), 17);
    game.Slide("loan", 1);
    // The sample raises the loan to its minimum of 3, and the slider has to show that value and
    // not where it was dragged.
    EXPECT_EQ(game.Property("loan", "value"), "3");

    game.Press("sound");
    game.Press("fixed");
    EXPECT_FALSE(sample->Get<bool>("sound"));
    // This control stays checked after the press, while sound follows the value that the screen
    // stores.
    EXPECT_EQ(game.Property("fixed", "checked"), "true");
    sample->Set("sound", true);
    EXPECT_EQ(game.Property("sound", "checked"), "true");

    game.Choose("tactic", 2);
    // The open list of tactics lies over the button, so the driver refuses the press. The Back
    // that follows closes just this list; the later one closes the screen.
    game.Press("tactic");
    EXPECT_THAT([&] { game.Press("match"); }, ThrowsMessage<std::runtime_error>(HasSubstr("covered")));
    game.Back();
    EXPECT_EQ(game.Text("tactic"), "5-3-2");

    game.Type("name", "Ana");
    sample->Set("name", sample->Get<std::string>("name") + " Ribeiro");
    EXPECT_EQ(game.Text("name"), "Ana Ribeiro");
    game.Back();
    EXPECT_FALSE(sample);
}

TEST_F(Kit, BothPressesOfADoubleClickCount) {
    QQuickItem* button = game.Item("match");
    game.PassSeconds(1);  // Presses count once the sample has been seen.
    // Qt reports the second of two quick presses as a double click, and the button must take it as
    // an ordinary press as well.
    QTest::mouseDClick(GameWindow::instance, Qt::LeftButton, {}, button->mapToScene({20, 20}).toPoint());
    EXPECT_THAT(sample->presses, ElementsAre("match", "match"));
}

TEST_F(Kit, TheDriverNoticesWhatAPlayerCouldNotDoOrShouldNotSee) {
    // Builds a matcher for a runtime error whose message contains the given reason, so each case
    // also checks why the driver refused.
    const auto fails = [](const char* reason) { return ThrowsMessage<std::runtime_error>(HasSubstr(reason)); };
    EXPECT_THAT([&] { game.Press("sound"); }, fails("hidden"));
    game.Press("tabs/2");
    EXPECT_THAT([&] { game.Press("disabled"); }, fails("disabled"));
    EXPECT_THAT([&] { game.Press("misspelt"); }, fails("KitSample has no 'nmae'"));
    EXPECT_THAT(
        [&] {
            // The row offers a misspelt field, so the template misses the one it needs. Filling
            // the list and showing its tab both sit inside the checked function.
            sample->SetRows("nothing", 1, [](int) { return Row{{"nmae", ""}}; });
            game.Press("tabs/3");
        },
        fails("row has no 'name'"));

    Screens().ShowInfoPopUp("NO_SUCH_TEXT");
    EXPECT_THAT([&] { game.Settle(); }, fails("NO_SUCH_TEXT"));
    game.Find<ZubView>().Close();
    Screens().ShowInfoPopUp("Hello");
    // Only the pop-up's button counts as a control, not those of the sample beneath. The size is
    // asserted first because front() needs an element.
    ASSERT_EQ(game.Controls().size(), 1U);
    EXPECT_EQ(game.Controls().front().path, "okButton");
}

TEST_F(Kit, NothingBeneathTheTopViewTakesInputAndAnOpaqueViewHidesIt) {
    // The place is noted while the button is uncovered, so that the press below lands exactly over
    // it once the pop-up is open.
    const QPointF match = game.Item("match")->mapToScene({20, 20});
    const QQuickItem* root = sample->Template().Root();
    Screens().ShowInfoPopUp("Hello");
    game.PressAt(match.x(), match.y());
    EXPECT_TRUE(root->isVisible());
    Screens().ShowScrollableTextView("Rules", "Text");
    EXPECT_FALSE(root->isVisible());
    game.Back();
    game.Back();
    game.Press("match");
    // A single press is recorded, the one made after both views had closed, so the one made
    // through the pop-up never arrived.
    EXPECT_THAT(sample->presses, ElementsAre("match"));

    // A second sample opens on top and is sent to the bottom, which leaves the first one on top
    // again.
    ZubView::Open<KitSample>()->MoveToBottom();
    EXPECT_TRUE(sample->IsOnTop());
}

TEST_F(Kit, ACountdownRestartsOnAPressHoldsBeneathAViewAndEndsItsWaiter) {
    RoutineOwner owner;
    const RoutineHandle waiting = owner.Start(sample->WaitForInput());
    // The press after 8 seconds starts the 10 again, and 8 more leave 2. The minute beneath the
    // pop-up does not count, so the view closes only when another 2.1 seconds have passed, and the
    // routine waiting for input ends with it.
    sample->StartTimeToClose(10);
    game.PassSeconds(8);
    game.Press("match");
    game.PassSeconds(8);
    Screens().ShowInfoPopUp("Hello");
    game.PassSeconds(60);
    game.Back();
    EXPECT_TRUE(waiting.IsRunning());
    game.PassSeconds(2.1);
    EXPECT_FALSE(sample);
    EXPECT_FALSE(waiting.IsRunning());
}

TEST_F(Kit, ViewsFollowTheLanguageTheBannerAndTheWindowsShape) {
    LanguageController::instance->SetLanguage("ES");
    // The view was already open when the language changed, so its texts must be renewed in place.
    EXPECT_EQ(game.Text("backButton"), "Volver");
    game.Hover("menu");
    EXPECT_EQ(Templates::instance->Ui().property("tooltip").toString().toStdString(), "Más información");

    const auto footerTop = [this] { return game.Item("match")->mapToItem(GameWindow::instance->ViewsItem(), {}).y(); };
    const double withoutBanner = footerTop();
    OnBannerAdToggle::instance->Raise(true);
    // The banner takes 125 units from the height, and the footer moves up by as much.
    EXPECT_NEAR(footerTop(), withoutBanner - 125, 0.01);

    Application::instance->SetOrientation(ScreenOrientation::Portrait);
    game.Settle();
    EXPECT_EQ(ZubView::currentOrientation, ZubOrientation::Portrait);
    // A square window counts as portrait, in the tablet form at this size.
    EXPECT_EQ(ZubView::GetCurrentOrientation(1500, 1500), ZubOrientation::PortraitTablet);
    // Texts of a group share one size, set here by the long text; the short one alone would have
    // been fitted to another.
    EXPECT_EQ(game.Property("short", "groupSize"), game.Property("long", "fittedSize"));
    EXPECT_NE(game.Property("short", "groupSize"), game.Property("short", "fittedSize"));
}

TEST_F(Kit, LosingTheFocusIsAPause) {
    EXPECT_FALSE(Application::instance->IsPaused());
    QWindow other;
    other.show();
    other.requestActivate();
    // The change of focus arrives as an event, so the game has to settle before the pause can be
    // read.
    game.Settle();
    EXPECT_TRUE(Application::instance->IsPaused());
    GameWindow::instance->requestActivate();
    game.Settle();
    EXPECT_FALSE(Application::instance->IsPaused());
}

TEST(StyleLookUp, GoesFromTheExactKeyToTheWildcardsAndKeepsItsFirstAnswer) {
    // The table is not passed on: creating it is what makes GetStyleValue read from it. A value
    // that starts with # names another entry, and {0} in it stands for the style, so the Title
    // colour goes through #Title to 1;2;3. There is no #Note, so Note gets the default.
    const ConfigManager table(
        "Label.Title.Font:Exact\nLabel.*.Font:AnyLabel\n*.Note.Size:20\n*.*.Size:34\n"
        "Label.*.Color:#{0}\n#Title:1;2;3\nLabel.*.Icon:NULL\nLabel.Title.Icon:null\nLabel.*.Loop:#Loop{0}\n#LoopTitle:"
        "#Loop{0}");
    const struct {
        const char* keyTemplate;
        const char* style;
        const char* value;
    } cases[] = {{"Label.{0}.Font", "Title", "Exact"},  {"Label.{0}.Font", "Note", "AnyLabel"},
                 {"Label.{0}.Size", "Note", "20"},      {"Label.{0}.Size", "Title", "34"},
                 {"Label.{0}.Color", "Title", "1;2;3"}, {"Label.{0}.Color", "Note", "default"},
                 {"Label.{0}.Icon", "Note", "default"}, {"Label.{0}.Icon", "Title", "null"},
                 {"Label.{0}.Loop", "Title", "default"}};
    for (const auto& [keyTemplate, style, value] : cases) {
        EXPECT_EQ(ZubComponent::GetStyleValue(keyTemplate, style, "default"), value) << keyTemplate << style;
    }
    EXPECT_EQ(ZubComponent::GetStyleValue("Label.{0}.Other", "Title"), std::nullopt);
    // The first call found nothing, and that answer is remembered: a default given later no longer
    // changes it. The order of these two calls is therefore part of the test.
    EXPECT_EQ(ZubComponent::GetStyleValue("Label.{0}.Other", "Title", "default"), std::nullopt);
}
