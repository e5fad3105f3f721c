/*
 * Opens dialogs, the menu and LayoutSample through a GameDriver and checks where the layouts put
 * their children. Items are found by name and compared by position and size, which are relative to
 * their parent. Tests that change a property or count notes call Step before they measure.
 * Tolerances of half a pixel allow for rounding where a position comes from centring or sharing
 * out width.
 */
#include <QQuickItem>
#include <gmock/gmock.h>

#include "driver/GameDriver.h"
#include "driver/Journey.h"
#include "ui/LayoutSample.h"
#include "ui/dialogs/MsgDlgView.h"

namespace {

// Makes five buttons whose return values run on from Custom1, so the fifth has the value of
// Custom1 plus 4. Each action holds its own copy of the text but only a reference to `pressed`,
// which must outlive any press.
std::vector<DlgViewButtonInfo> ManyButtons(std::vector<std::string>& pressed) {
    std::vector<DlgViewButtonInfo> buttons;
    const std::vector<std::string> texts{"Squad", "Fixtures and results", "Ranking", "Language", "Stadium"};
    for (size_t index = 0; index < texts.size(); ++index) {
        buttons.push_back({.text = texts[index],
                           .iconStyle = "Custom",
                           .returnValue = MsgDlgReturn(int(MsgDlgReturn::Custom1) + int(index)),
                           .closeDialog = false,
                           .action = [&pressed, text = texts[index]] { pressed.push_back(text); }});
    }
    return buttons;
}

}  // namespace

// The buttons have closeDialog false, so one dialog stays open through both window sizes and every
// press.
TEST(AdaptiveButtonRow, PutsButtonsThatDoNotFitOnFurtherLinesWithinTheRow) {
    GameDriver game;
    std::vector<std::string> pressed;
    ZubView::Open<MsgDlgView>(MsgDlgType::Custom, "Choose", "Where to?", nullptr, ManyButtons(pressed));
    for (const GameDriver::Size size : {GameDriver::PORTRAIT, GameDriver::Size{960, 540}}) {
        game.Resize(size);
        const std::vector<std::string> names{"ButtonCustom1", "ButtonCustom2", "ButtonCustom3", "ButtonCustom4",
                                             "ButtonCustom5"};
        QQuickItem* row = game.Item(names[0])->parentItem();
        // Buttons of one line share the same y, so the number of distinct values is the number of
        // lines.
        std::set<qreal> lines;
        std::vector<QRectF> places;
        for (const std::string& name : names) {
            const QQuickItem& button = *game.Item(name);
            places.push_back(QRectF(button.position(), button.size()));
            lines.insert(button.y());
            // Each button must lie within the row's width and keep at least its implicit width:
            // wrapping, not squeezing, has to make the room.
            EXPECT_GE(button.x(), 0);
            EXPECT_LE(button.x() + button.width(), row->width() + 0.5) << name;
            EXPECT_GE(button.width(), button.implicitWidth() - 0.5) << name << ": shrunk though the line had room";
        }
        EXPECT_GT(lines.size(), 1u);
        EXPECT_DOUBLE_EQ(row->height(), row->property("calculatedHeight").toDouble());
        EXPECT_DOUBLE_EQ(row->property("lineCount").toInt(), double(lines.size()));
        // Starting b after a compares each pair once: five buttons make ten pairs.
        for (size_t a = 0; a < places.size(); ++a) {
            for (size_t b = a + 1; b < places.size(); ++b) {
                EXPECT_FALSE(places[a].intersects(places[b])) << names[a] << " covers " << names[b];
            }
        }
        for (const std::string& name : names) {
            game.Press(name);
        }
    }
    // Five buttons pressed at each of two sizes make ten entries, which also shows that no button
    // was covered or out of reach.
    EXPECT_EQ(pressed.size(), 10u);
}

TEST(AdaptiveButtonRow, KeepsFewButtonsOnOneCentredLine) {
    GameDriver game;
    ZubView::Open<MsgDlgView>(MsgDlgType::YesNo, "Leave", "Leave the game?", nullptr);
    const QQuickItem& yes = *game.Item("ButtonYes");
    const QQuickItem& no = *game.Item("ButtonNo");
    const QQuickItem& row = *yes.parentItem();
    EXPECT_EQ(yes.y(), no.y());
    // The outer edges are taken with min and max, so the check holds whichever of the two buttons
    // comes first. In a row 400 wide, buttons reaching from 120 to 280 leave 120 on both sides.
    const qreal left = std::min(yes.x(), no.x());
    const qreal right = std::max(yes.x() + yes.width(), no.x() + no.width());
    EXPECT_NEAR(left, row.width() - right, 0.5);
    EXPECT_EQ(row.property("lineCount").toInt(), 1);
}

TEST(TileGrid, GivesTheMenuTilesEqualCellsThreeToARow) {
    GameDriver game;
    Journey(game).StartToMenu();
    for (const GameDriver::Size size : {GameDriver::PORTRAIT, GameDriver::Size{960, 540}}) {
        game.Resize(size);
        const QQuickItem& editor = *game.Item("editorButton");
        const QQuickItem& ranking = *game.Item("rankingButton");
        const QQuickItem& options = *game.Item("optionsButton");
        const QQuickItem& grid = *editor.parentItem();
        // The editor tile starts the first line, the ranking tile ends it at the grid's right
        // edge, and the options tile starts the next line in the editor's column. The grid's
        // height must end at the bottom of the options tile, so there is no third line.
        EXPECT_EQ(editor.x(), 0);
        EXPECT_NEAR(ranking.x() + ranking.width(), grid.width(), 0.5);
        EXPECT_EQ(ranking.y(), editor.y());
        EXPECT_EQ(options.x(), editor.x());
        EXPECT_GT(options.y(), editor.y() + editor.height());
        EXPECT_NEAR(grid.height(), options.y() + options.height(), 0.5);
        EXPECT_EQ(editor.width(), options.width());
    }
    game.Press("aboutButton");
    EXPECT_NE(game.TopView(), "MenuManager");
}

namespace {

// Gives an item's rectangle in its parent's coordinates. Two results can be compared directly only
// if the items share a parent.
QRectF Place(GameDriver& game, const std::string& path) {
    const QQuickItem& item = *game.Item(path);
    return {item.position(), item.size()};
}

}  // namespace

TEST(AdaptiveButtonRow, KeepsTheLeadingAndTrailingButtonsOnTheFirstLineAndGivesHiddenOnesNoPlace) {
    GameDriver game;
    const ViewPointer<LayoutSample> sample = ZubView::Open<LayoutSample>();
    // Lead, first, second and end fill the first line; third goes below, centred.
    EXPECT_EQ(Place(game, "lead").left(), 0);
    EXPECT_EQ(Place(game, "end").y(), Place(game, "lead").y());
    EXPECT_NEAR(Place(game, "end").right(), 600, 0.5);
    EXPECT_NEAR(Place(game, "third").center().x(), 300, 0.5);
    EXPECT_GT(Place(game, "third").y(), Place(game, "lead").bottom());

    // With one middle button hidden, the other four fit on a single line, so third moves up beside
    // lead.
    sample->Set("hideFirstMiddle", true);
    game.Step();
    EXPECT_EQ(Place(game, "third").y(), Place(game, "lead").y());
    // The whole line is now centred: the margin left of lead equals the one right of end in a row
    // 600 wide.
    EXPECT_NEAR(Place(game, "lead").left(), 600 - Place(game, "end").right(), 0.5);
    // The gap between third and end is the measure for the one between lead and second. A hidden
    // button that still took a place or left its spacing behind would make the latter wider.
    const qreal gap = Place(game, "end").left() - Place(game, "third").right();
    EXPECT_NEAR(Place(game, "second").left() - Place(game, "lead").right(), gap, 0.5);
    // A line's height and the gap below it.
    EXPECT_DOUBLE_EQ(game.Item("row")->height(), Place(game, "lead").height() + gap);
    game.Press("lead");
    EXPECT_THAT(sample->notes, testing::Contains("lead"));
}

TEST(FlexibleGrid, CellsFollowTheParentAndTellWhenTheyChange) {
    GameDriver game;
    const ViewPointer<LayoutSample> sample = ZubView::Open<LayoutSample>();
    EXPECT_EQ(Place(game, "listFirst"), QRectF(0, 0, 300, 50));
    EXPECT_EQ(Place(game, "listSecond"), QRectF(0, 50, 300, 50));
    // The step comes before the count, so that a notice sent during it is counted too.
    game.Step();
    EXPECT_EQ(std::ranges::count(sample->notes, "cells"), 1);

    // Doubling referenceHeight from 800 to 1600 doubles the cell height from 50 to 100, so the
    // second cell also starts at 100. The count of 2 means one further notice for the change, not
    // one for each cell.
    sample->Set("referenceHeight", 1600);
    game.Step();
    EXPECT_EQ(Place(game, "listSecond"), QRectF(0, 100, 300, 100));
    EXPECT_EQ(std::ranges::count(sample->notes, "cells"), 2);
}

TEST(FlexibleGrid, AChildSpansTheCellsItAsksFor) {
    GameDriver game;
    ZubView::Open<LayoutSample>();
    // The wide child ends at 200 and the next starts at 220, a gap of 20. The lower line starts 10
    // below the first, so the height is 50 + 10 + 50 = 110.
    EXPECT_EQ(Place(game, "wide"), QRectF(0, 0, 200, 50));
    EXPECT_EQ(Place(game, "next"), QRectF(220, 0, 100, 50));
    EXPECT_EQ(Place(game, "below"), QRectF(0, 60, 100, 50));
    EXPECT_DOUBLE_EQ(game.Item("spans")->height(), 110);
}
