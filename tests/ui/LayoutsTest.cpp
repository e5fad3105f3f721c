#include <QQuickItem>
#include <gmock/gmock.h>

#include "driver/GameDriver.h"
#include "driver/Journey.h"
#include "ui/dialogs/MsgDlgView.h"

namespace {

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

TEST(AdaptiveButtonRow, PutsButtonsThatDoNotFitOnFurtherLinesWithinTheRow) {
    GameDriver game;
    std::vector<std::string> pressed;
    ZubView::Open<MsgDlgView>(MsgDlgType::Custom, "Choose", "Where to?", nullptr, ManyButtons(pressed));
    for (const GameDriver::Size size : {GameDriver::PORTRAIT, GameDriver::Size{960, 540}}) {
        game.Resize(size);
        const std::vector<std::string> names{"ButtonCustom1", "ButtonCustom2", "ButtonCustom3", "ButtonCustom4",
                                             "ButtonCustom5"};
        QQuickItem* row = game.Item(names[0])->parentItem();
        std::set<qreal> lines;
        std::vector<QRectF> places;
        for (const std::string& name : names) {
            const QQuickItem& button = *game.Item(name);
            places.push_back(QRectF(button.position(), button.size()));
            lines.insert(button.y());
            EXPECT_GE(button.x(), 0);
            EXPECT_LE(button.x() + button.width(), row->width() + 0.5) << name;
            EXPECT_GE(button.width(), button.implicitWidth() - 0.5) << name << ": shrunk though the line had room";
        }
        EXPECT_GT(lines.size(), 1u);
        EXPECT_DOUBLE_EQ(row->height(), row->property("calculatedHeight").toDouble());
        EXPECT_DOUBLE_EQ(row->property("lineCount").toInt(), double(lines.size()));
        for (size_t a = 0; a < places.size(); ++a) {
            for (size_t b = a + 1; b < places.size(); ++b) {
                EXPECT_FALSE(places[a].intersects(places[b])) << names[a] << " covers " << names[b];
            }
        }
        for (const std::string& name : names) {
            game.Press(name);
        }
    }
    EXPECT_EQ(pressed.size(), 10u);
}

TEST(AdaptiveButtonRow, KeepsFewButtonsOnOneCentredLine) {
    GameDriver game;
    ZubView::Open<MsgDlgView>(MsgDlgType::YesNo, "Leave", "Leave the game?", nullptr);
    const QQuickItem& yes = *game.Item("ButtonYes");
    const QQuickItem& no = *game.Item("ButtonNo");
    const QQuickItem& row = *yes.parentItem();
    EXPECT_EQ(yes.y(), no.y());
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
