/*
 * Sends key events to the game window and counts the .png files in the data folder. Key 1 alone
 * saves nothing; with Control it saves one picture of the window's size.
 */
#include <QTest>
#include <gtest/gtest.h>

#include "driver/GameDriver.h"
#include "ui/quick/GameWindow.h"

TEST(ScreenshotKey, SavesTheWindowOnceWhileTheKeysAreHeld) {
    GameDriver game;
    game.Settle();
    GameWindow* window = GameWindow::instance;
    const auto pictures = [&game] { return Files::List(game.Folders().data, ".png"); };

    QTest::keyClick(window, Qt::Key_1);
    EXPECT_TRUE(pictures().empty());

    QTest::keyPress(window, Qt::Key_1, Qt::ControlModifier);
    ASSERT_EQ(pictures().size(), 1U);
    EXPECT_EQ(QImage(pictures()[0].c_str()).size(), window->size());

    // The first picture is deleted, so a repeated press without a release would show up as a new
    // file.
    Files::Delete(pictures()[0]);
    QTest::keyPress(window, Qt::Key_1, Qt::ControlModifier);
    EXPECT_TRUE(pictures().empty());

    QTest::keyRelease(window, Qt::Key_1, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(pictures().size(), 1U);
}
