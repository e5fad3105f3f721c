/*
 * Fills in the bug report as a player would and looks at the share request that comes out of it.
 * Small helpers save a career, fill the form, pick pictures and send, and the tests combine them.
 * Archives are unpacked from disk while the form is still open, since leaving it deletes the
 * temporary folder. Toasts show why a form was refused.
 */
#include <QProcess>
#include <gmock/gmock.h>

#include "driver/Tour.h"
#include "engine/DataManager.h"
#include "services/LanguageController.h"
#include "shell/about/SystemInfoHelper.h"
#include "shell/report/BugReportZipper.h"
#include "support/TemporaryFolder.h"
#include "ui/ScreenController.h"
#include "ui/device/FileDialogView.h"
#include "ui/device/ShareSheetView.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

void SaveAs(const std::string& name) {
    DataManager::instance->saveFileName = name;
    // A failed assertion returns from this helper alone; the calling test runs on.
    ASSERT_TRUE(DataManager::instance->SaveGame(true));
}

void FillIn(GameDriver& game) {
    // The spaces around the name and after the summary are there to be trimmed: the report is
    // expected without them.
    game.Type("nameInput", " Ana Ribeiro ");
    game.Type("emailInput", "ana@example.org");
    game.Choose("typeDropdown", 3);
    game.Type("summaryInput", "The table is cut off ");
    game.Type("descriptionInput", "The last club is missing.");
}

void AddPicture(GameDriver& game, const Path& file) {
    game.Press("addImageButton");
    game.Find<FileDialogView>()->Choose(file);
}

/// Sends the form and closes the share sheet again.
ShareRequest Send(GameDriver& game) {
    game.Press("sendButton");
    // Copied before the sheet is closed, because the request belongs to the sheet.
    ShareRequest request = game.Find<ShareSheetView>()->request;
    game.Press("closeButton");
    return request;
}

/// With another program's reader, as support would.
std::vector<Path> Unzip(const Path& archive, const Path& folder) {
    // The archive is unpacked into the working directory, hence the change into the folder first.
    EXPECT_EQ(QProcess::execute("cmake", {"-E", "chdir", folder.c_str(), "cmake", "-E", "tar", "xf", archive.c_str()}),
              0);
    return Files::List(folder);
}

TEST(BugReport, AttachesTheChosenCareerAsAnArchiveThatLoads) {
    GameDriver game;
    game.PrepareCareer();
    SaveAs("First");
    const Path saves = DataManager::SaveFolder();
    // Gives the one save a known file name. Its copy gets a companion file, so that one career
    // consists of one file and the other of two.
    Files::Rename(Files::List(saves, ".bin").at(0), saves / "First.bin");
    copy_file(saves / "First.bin", saves / "Second.bin");
    Files::WriteSafely(saves / "Second.ext", "companion");
    Screens().ShowBugReportView();
    FillIn(game);
    // Saves exist, but nothing is attached until the player asks for it.
    EXPECT_THAT(Send(game).files, IsEmpty());

    game.Press("attachSaveToggle");
    const ShareRequest first = Send(game);
    EXPECT_EQ(first.subject, "Bug Report: Something looks wrong / The table is cut off");
    EXPECT_EQ(
        first.text,
        "Nome: Ana Ribeiro\nEmail: ana@example.org\nTipo: Something looks wrong\nSumário: The table is cut off\n\n"
        "Descrição:\nThe last club is missing.\n\n---\n" +
            SystemInfoHelper::BuildPlainText());
    ASSERT_THAT(first.files, ElementsAre(BugReportZipper::TempDir() / "Zubafon_Save_First.zip"));
    const TemporaryFolder one;
    EXPECT_THAT(Unzip(first.files[0], one.path), ElementsAre(one.path / "First.bin"));

    game.Choose("saveDropdown", 1);
    const TemporaryFolder two;
    EXPECT_THAT(Unzip(Send(game).files.at(0), two.path), ElementsAre(two.path / "Second.bin", two.path / "Second.ext"));

    // The save vanishes while the form still lists it. Sending must then tell the player and not
    // share an empty report.
    Files::Delete(saves / "First.bin");
    game.Choose("saveDropdown", 0);
    game.Press("sendButton");
    EXPECT_THAT(game.Toast(), testing::HasSubstr("Save file not found"));
    game.Back();
    EXPECT_EQ(game.TopView(), "");
    EXPECT_FALSE(Files::Exists(BugReportZipper::TempDir()));
    // No value means no error: the save that went through the archive loads.
    EXPECT_EQ(DataManager::instance->LoadGame(two.path / "Second.bin"), std::nullopt);
}

TEST(BugReport, NamesTheFirstFaultAndKeepsToItsLimits) {
    GameDriver game;
    Screens().ShowBugReportView();
    // Blanks alone do not count as a name, so the first press still asks for it.
    game.Type("nameInput", "  ");
    // Each round sends the form, expects the complaint about the first field still lacking, and
    // then fills just that field. The order of the entries is therefore the order of the form's
    // checks.
    for (const auto& [fault, field, text] : {std::tuple{"BUGREPORT_NAME_REQUIRED", "nameInput", "Ana"},
                                             {"EMAIL_NOT_VALID", "emailInput", "ana@example.org"},
                                             {"BUGREPORT_SUMMARY_REQUIRED", "summaryInput", "Short"},
                                             {"BUGREPORT_DESCRIPTION_REQUIRED", "descriptionInput", "Long"}}) {
        game.Press("sendButton");
        EXPECT_EQ(game.Toast(), Translate(fault));
        game.Type(field, text);
    }
    game.Press("attachSaveToggle");
    EXPECT_EQ(game.Toast(), Translate("BUGREPORT_NO_SAVES"));
    EXPECT_FALSE(game.IsVisible("saveDropdown"));

    // One character more than allowed; the last is cut off.
    game.Type("summaryInput", std::string(51, 's'));
    EXPECT_EQ(game.Text("summary/countText"), "50/50");
    game.Type("descriptionInput", "a");
    game.PressKey(GameDriver::Key::Enter);
    // With "a" and the line break this makes 801 characters, so the final "c" is lost and the
    // report ends in the last "b".
    game.TypeText(std::string(798, 'b') + "c");
    EXPECT_EQ(game.Text("description/countText"), "800/800");
    EXPECT_THAT(Send(game).text, testing::HasSubstr("a\n" + std::string(798, 'b') + "\n"));
}

TEST(BugReport, OpensFromTheOptionsAndRemembersTheSenderOnlyWhenAsked) {
    GameDriver game;
    Screens().ShowOptionsView();
    game.WaitForView("ParametersView");
    game.Wheel("rows", 100);
    game.PressText("BUGREPORT_OPEN_BUTTON");
    game.Type("nameInput", "Ana");
    // Left without sending, and the name is still remembered: remembering is on until the toggle
    // is pressed.
    game.Back();

    game.Restart();
    Screens().ShowBugReportView();
    EXPECT_EQ(game.Property("nameInput", "text"), "Ana");
    game.Press("rememberMeToggle");
    // Closing with the toggle off must also forget the name kept earlier.
    game.Back();
    Screens().ShowBugReportView();
    EXPECT_EQ(game.Property("nameInput", "text"), "");
}

}  // namespace

TEST_F(Tour, BugReport) {
    game.PrepareCareer();
    SaveAs("Valdouro");
    game.PassSeconds(10);
    Screens().ShowBugReportView();
    Shoot("empty");
    FillIn(game);
    game.Press("attachSaveToggle");
    game.Press("attachImagesToggle");

    const TemporaryFolder pictures;
    const auto picture = [&](int number) { return pictures.path / fmt::format("screen{0}.png", number); };
    // Not an image in spite of its name, so the form has to refuse it.
    Files::WriteSafely(picture(0), "damaged");
    game.Screenshot(picture(1));
    for (const int number : {2, 3, 4, 5}) {
        copy_file(picture(1), picture(number));
    }
    // Seven tries leave five pictures: the damaged one and the second copy of number 1 are turned
    // away. That fills the form, so the next press gives a toast.
    for (const int number : {0, 1, 1, 2, 3, 4, 5}) {
        AddPicture(game, picture(number));
    }
    game.Press("addImageButton");
    EXPECT_EQ(game.Toast(), Translate("BUGREPORT_IMAGES_MAX", 5));
    game.PassSeconds(10);
    Shoot();

    // Pressing a picture removes it, here the second, number 2. The save archive comes first among
    // the files, ahead of the four that are left.
    game.Press("images/1");
    EXPECT_THAT(Send(game).files, ElementsAre(testing::_, picture(1), picture(3), picture(4), picture(5)));
    game.Press("sendButton");
    Shoot("report");
}
