// Clubs whose logos a player picked travel in team files: they are shared, read and reviewed like any other, and the
// reading of many large logos can be called off.

#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>
#include <gmock/gmock.h>

#include "editor/IncomingFile.h"
#include "editor/files/TeamFiles.h"
#include "platform/desktop/PictureDecoder.h"
#include "support/TemporaryFolder.h"
#include "ui/device/FileDialogView.h"
#include "ui/device/Gallery.h"

namespace {

/// A photo that compresses badly, as a picked photo does.
Path Photo(const Path& folder, int number) {
    QImage photo(640, 480, QImage::Format_RGB32);
    QRandomGenerator noise(number);
    for (int y = 0; y < photo.height(); ++y) {
        noise.fillRange(reinterpret_cast<quint32*>(photo.scanLine(y)), photo.width());
    }
    const Path file = folder / ("photo" + std::to_string(number) + ".png");
    photo.save(QString::fromStdString(file.string()));
    return file;
}

std::vector<std::uint8_t> BytesOf(const QByteArray& bytes) {
    return {bytes.begin(), bytes.end()};
}

/// The bytes of a PNG with one more chunk of text after its header, so that equal pixels come in other bytes.
QByteArray WithText(const QByteArray& png, const QByteArray& text) {
    const auto crc = [](const QByteArray& bytes) {
        quint32 value = 0xFFFFFFFF;
        for (const char byte : bytes) {
            value ^= static_cast<quint8>(byte);
            for (int bit = 0; bit < 8; ++bit) {
                value = (value >> 1) ^ (0xEDB88320 & (0 - (value & 1)));
            }
        }
        return ~value;
    };
    const auto bigEndian = [](quint32 value) {
        const std::array<char, 4> bytes{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                                        static_cast<char>(value >> 8), static_cast<char>(value)};
        return QByteArray(bytes.data(), bytes.size());
    };
    const QByteArray body = "tEXt" + QByteArray("Comment\0", 8) + text;
    constexpr int HEADER_END = 8 + 25;  // The signature, then the header chunk.
    return png.left(HEADER_END) + bigEndian(text.size() + 8) + body + bigEndian(crc(body)) + png.mid(HEADER_END);
}

/// Sends the clubs through the share form and waits for the share sheet.
void Share(GameDriver& sender, const std::vector<DbTeam>& clubs, const std::string& fileName) {
    OpenShareTeams(clubs);
    sender.Type("fileName", fileName);
    sender.Type("fileTitle", "Our crests");
    sender.Type("fileAuthor", "Ana");
    sender.Press("okButton");
    sender.WaitInRealTime([&sender] { return sender.TopView() == "ShareSheetView"; }, "the file to be written");
    sender.WaitForView("ShareSheetView");
}

/// More clubs with picked photos than a file could hold when a picked photo was stored at full size.
TEST(SharedLogos, ClubsWithPickedLogosGoOutAndAreReviewedInAnotherGame) {
    constexpr std::array COUNTRIES{"ENG", "BRA", "ESP", "ARG"};
    const TemporaryFolder shared;
    const Path file = shared.path / "logos.qk71";
    {
        GameDriver sender;
        std::vector<DbTeam> clubs;
        for (int number = 0; number < 60; ++number) {
            DbTeam club = *LocalClubsOf(COUNTRIES[number % COUNTRIES.size()]).at(number / COUNTRIES.size());
            club.savedLogoBytes = Gallery::LoadImageAtPath(Photo(shared.path, number), Pictures::CREST_SIDE).bytes;
            ASSERT_TRUE(Pictures::Decodes(club.savedLogoBytes));
            clubs.push_back(std::move(club));
        }
        Share(sender, clubs, "logos");
        sender.Press("saveCopyButton");
        sender.Find<FileDialogView>()->Choose(file);
    }

    GameDriver game;
    LoadAndSavingTeams::instance->LoadSharedFile(file);
    game.WaitInRealTime([] { return !LoadAndSavingTeams::instance->IsReadingSharedFile(); }, "reading the file");
    game.WaitForView("PackageLoadedPopUp");
    EXPECT_EQ(LoadAndSavingTeams::instance->teamsUpdate.AllTeams.size(), 60U);
    EXPECT_TRUE(std::ranges::all_of(LoadAndSavingTeams::instance->teamsUpdate.AllTeams,
                                    [](const DbTeam& club) { return Pictures::Decodes(club.savedLogoBytes); }));
}

/// An older version stored a picked photo whole. What goes out is at crest size, so that every receiver takes it.
TEST(SharedLogos, LogosStoredLargerGoOutAtCrestSize) {
    const TemporaryFolder photos;
    GameDriver sender;
    std::vector<DbTeam> clubs;
    for (int number = 0; number < 3; ++number) {
        DbTeam club = *LocalClubsOf("ENG").at(number);
        const std::string photo = Files::Read(Photo(photos.path, number)).value();
        club.savedLogoBytes.assign(photo.begin(), photo.end());
        clubs.push_back(std::move(club));
    }
    Share(sender, clubs, "old");

    const DbTeams sent = TeamFile::ReadFile(sender.Folders().data / "old.qk71", TeamFile::SHARED_FILE_LIMITS);
    ASSERT_EQ(sent.AllTeams.size(), clubs.size());
    for (std::size_t i = 0; i < clubs.size(); ++i) {
        const SharedBytes& logo = sent.AllTeams[i].savedLogoBytes;
        const QImage image = QImage::fromData(logo.data(), static_cast<int>(logo.size()));
        EXPECT_EQ(image.size(), QSize(Pictures::CREST_SIDE, Pictures::CREST_SIDE * 3 / 4));
        EXPECT_LT(logo.size(), clubs[i].savedLogoBytes.size() / 4);
    }
}

TEST(SharedLogos, BackWhileLogosAreDecodedCallsTheReadingOffAndChangesNothing) {
    GameDriver game;
    QImage huge(6000, 6000, QImage::Format_RGB32);
    huge.fill(Qt::darkGreen);
    QByteArray png;
    QBuffer buffer(&png);
    huge.save(&buffer, "PNG");
    // Each with the same pixels in other bytes, so that each is decoded.
    std::vector<DbTeam> clubs;
    for (int number = 0; number < 12; ++number) {
        DbTeam club = *LocalClubsOf("ENG").at(number);
        club.savedLogoBytes = BytesOf(WithText(png, QByteArray::number(number)));
        clubs.push_back(std::move(club));
    }
    const std::string local = TeamFile::Write(LoadAndSavingTeams::instance->teams);
    const Path file = game.Folders().cache / "crests.qk71";
    Files::WriteSafely(file, TeamFile::Write(SharedFile(clubs)));

    LoadAndSavingTeams::instance->LoadSharedFile(file);
    game.WaitForView("LoadingView");
    game.Back();
    game.WaitInRealTime([] { return !LoadAndSavingTeams::instance->IsReadingSharedFile(); }, "calling the reading off");
    game.Settle();
    EXPECT_EQ(game.TopView(), "");
    EXPECT_TRUE(LoadAndSavingTeams::instance->teamsUpdate.AllTeams.empty());
    EXPECT_EQ(TeamFile::Write(LoadAndSavingTeams::instance->teams), local);
}

/// The matcher compares logos by their pixels only where they decide it: against clubs that show none, the local logos
/// are never decoded, for the file's reading nor for its comparing; against a logo, those of its country are.
TEST(SharedLogos, OnlyTheLocalLogosThatAComparisonNeedsAreDecoded) {
    GameDriver game;
    const auto logo = [](int number, int pass) {
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        image.setPixel(number, pass, 0xFFFFFFFF);
        QByteArray png;
        QBuffer buffer(&png);
        image.save(&buffer, "PNG");
        return png;
    };
    const auto open = [&game](const std::vector<DbTeam>& clubs) {
        OpenTeamFile(game, TeamFile::Write(SharedFile(clubs)));
        game.WaitForView("PackageLoadedPopUp");
        game.Back();
        game.Settle();
    };
    // Clubs of the player's own, which the game has no logo of, and each a newer copy of its own without a logo.
    const std::vector<DbTeam*> local = LocalClubsOf("ENG");
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<std::string> logos;
        std::vector<DbTeam> incoming;
        for (int number = 0; number < 4; ++number) {
            DbTeam& own = *local.at(number);
            own.teamID = "own" + std::to_string(number);
            own.savedLogoBytes = BytesOf(logo(number, pass));
            logos.push_back(std::string(own.savedLogoBytes.View()));
            DbTeam copy = own;
            copy.teamID = "copy" + std::to_string(number);
            copy.shortName += " FC";
            copy.savedLogoBytes = pass == 0 ? SharedBytes() : BytesOf(logo(number + 10, pass));
            incoming.push_back(std::move(copy));
        }
        open(incoming);
        for (const std::string& bytes : logos) {
            EXPECT_EQ(PictureDecoder::Known(bytes).has_value(), pass == 1)
                << (pass == 0 ? "against clubs without logos" : "against clubs with logos");
        }
    }
}

}  // namespace
