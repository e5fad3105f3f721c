/*
 * Drives the file dialog over real files in a temporary folder, once to open a picture and once to
 * save a copy. The first test follows a choice from the list, through a typed path, to the
 * callback; the second reaches the dialog from the share sheet and reads the files back from disk.
 * Rows are pressed by index, so both depend on folders being listed before files.
 */
#include <QImage>

#include "driver/Tour.h"
#include "support/TemporaryFolder.h"
#include "ui/device/FileDialogView.h"
#include "ui/device/ShareSheetView.h"

TEST_F(Tour, FileDialogPicksAPicture) {
    const TemporaryFolder home;
    create_directories(home.path / "Holidays");
    create_directories(home.path / ".cache");
    Files::WriteSafely(home.path / "notes.txt", "No picture");
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    picture.save((home.path / "pitch.PNG").c_str(), "PNG");

    Path chosen;
    ZubView::Open<FileDialogView>(FileDialogView::Purpose::OpenImage, home.path,
                                  [&](const Path& file) { chosen = file; });
    // The hidden folder and the text file are left out, and the ending matches although it is in
    // capitals.
    EXPECT_EQ(game.Text("items"), "Holidays | pitch.PNG");
    // The placeholder has to be read before the press, as the wait below ends when the sprite
    // differs from it.
    const std::string placeholder = game.Property("preview", "sprite");
    game.Press("items/1");
    game.WaitInRealTime([&] { return game.Property("preview", "sprite") != placeholder; }, "the preview");
    Shoot("picture");
    game.Press("items/0");
    EXPECT_TRUE(game.Shows("GALLERY_EMPTY"));
    EXPECT_FALSE(game.IsEnabled("okButton"));
    // The dialog now stands in Holidays, so the typed path leads back up to the picture. Enter
    // only takes the path over; the callback waits for okButton and gets the path with the \"..\"
    // resolved.
    game.Type("currentPathField", "../pitch.PNG");
    game.PressKey(GameDriver::Key::Enter);
    EXPECT_EQ(chosen, "");
    game.Press("okButton");
    EXPECT_EQ(chosen, home.path / "pitch.PNG");
}

TEST_F(Tour, FileDialogAsksBeforeACopyReplacesAFile) {
    const TemporaryFolder home;
    const Path older = home.path / "Documents" / "clubs.zip";
    Files::WriteSafely(home.path / "clubs.zip", "new");
    Files::WriteSafely(older, "old");
    ZubView::Open<ShareSheetView>(ShareRequest{.files = {home.path / "clubs.zip"}});
    game.Press("saveCopyButton");
    game.Type("currentPathField", home.path.string());
    game.PressKey(GameDriver::Key::Enter);
    Shoot("save");

    game.Press("items/0");
    game.Press("okButton");
    // Refusing leaves the old file and keeps the dialog open, which is why okButton can be pressed
    // again.
    game.Press("noButton");
    EXPECT_EQ(Files::Read(older), "old");
    game.Press("okButton");
    game.Press("yesButton");
    EXPECT_EQ(Files::Read(older), "new");
    EXPECT_EQ(game.TopView(), "ShareSheetView");
}
