#include "editor/files/TeamFiles.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <numeric>
#include <set>

#include "model/database/LoadAndSavingTeams.h"
#include "model/database/TeamFile.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Picture.h"
#include "platform/Settings.h"
#include "platform/Text.h"
#include "services/LanguageController.h"
#include "services/ZubafonOptions.h"
#include "ui/ScreenController.h"
#include "ui/device/ShareSheetView.h"

namespace {

std::string Joined(const std::set<std::string>& codes) {
    return Text::Join({codes.begin(), codes.end()}, ",");
}

/// Fills in what the header says about the clubs themselves.
void DescribeContents(DbTeams& file, const ClubsToSend& clubs) {
    const DbCountries& countries = LoadAndSavingTeams::instance->countries;
    std::set<std::string> countryCodes;
    std::set<std::string> confederationCodes;
    std::set<std::string> regionCodes;
    for (std::size_t i = 0; i < clubs.Size(); ++i) {
        const DbTeam& club = clubs[i];
        countryCodes.insert(club.countryCode);
        regionCodes.insert(club.regionCode);
        if (const int country = club.CountryIndex(); country >= 0) {
            confederationCodes.insert(countries.allCountries[country].confederationCode);
        }
        file.mostRecentTeamVersion = std::max(file.mostRecentTeamVersion, club.teamVersion, Text::Precedes);
    }
    file.teamsCount = static_cast<int>(clubs.Size());
    file.countryCodes = Joined(countryCodes);
    file.confederationCodes = Joined(confederationCodes);
    file.regionCodes = countryCodes.size() == 1 ? Joined(regionCodes) : "";
}

/// The header of the file that the clubs go out in.
DbTeams TeamFileOf(const ClubsToSend& clubs, const TeamFileHeader& header) {
    const DbTeams& base = LoadAndSavingTeams::instance->EditedTeams();
    DbTeams file{.fileName = header.fileName,
                 .fileTitle = header.fileTitle,
                 .fileDescription = header.fileDescription,
                 .databaseVersion = base.databaseVersion,
                 .fileFormat = base.fileFormat,
                 .fileAuthor = header.fileAuthor,
                 .fileEmail = header.fileEmail,
                 .fileWebsite = header.fileWebsite,
                 .appVersion = base.appVersion};
    file.SetFileDate(DateTime::Now());
    DescribeContents(file, clubs);
    return file;
}

/// The file, as written, is beyond what a receiver takes in.
struct TooLargeToShare : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Why a file was not written: what is logged, and what the player is told.
struct NotWritten {
    std::string error;  ///< Empty when the file was written.
    std::string textKey = "ERROR_CREATING_FILE_TEXT";
    std::string club;  ///< That is too large to go out.
};

/// Runs on any thread: it touches nothing but the file and the clubs it is given, which stay as they are. Each club is
/// copied only while it is written, with its logo at crest size or none. A file that other copies of the game would
/// turn away does not replace the old one.
NotWritten WriteTeamFile(const DbTeams& header, const ClubsToSend& clubs, bool withLogos, const Path& path) {
    for (std::size_t i = 0; i < clubs.Size(); ++i) {
        if (!TeamFile::FitsIn(clubs[i], TeamFile::SHARED_FILE_LIMITS)) {
            return {.error = fmt::format("{} is larger than a team file allows", clubs[i].shortName),
                    .textKey = "SHARE_CLUB_TOO_LARGE_TEXT",
                    .club = clubs[i].shortName};
        }
    }
    const auto check = [](const Path& written) {
        try {
            TeamFile::CheckFile(written, TeamFile::SHARED_FILE_LIMITS);
        } catch (const TeamFile::Damaged& refusal) {
            throw TooLargeToShare(refusal.what());
        }
    };
    try {
        const auto club = [&clubs, withLogos](std::size_t i) {
            DbTeam sent = clubs[i];
            sent.savedLogoBytes = withLogos ? Pictures::AtCrestSize(std::move(sent.savedLogoBytes)) : SharedBytes();
            return sent;
        };
        Files::WriteSafely(
            path,
            [&](const Files::Sink& sink) {
                TeamFile::GradualWriter(header, clubs.Size(), club).WriteSome(sink, [] { return false; });
            },
            {}, check);
        return {};
    } catch (const TooLargeToShare& refusal) {
        return {.error = std::string("Other copies would turn it away: ") + refusal.what(),
                .textKey = "SHARE_FILE_TOO_LARGE_TEXT"};
    } catch (const std::exception& failure) {
        return {.error = failure.what()};
    }
}

}  // namespace

ClubsToSend::ClubsToSend(std::vector<DbTeam> clubs)
    : own(std::make_shared<const std::vector<DbTeam>>(std::move(clubs))), clubs(own.get()), indexes(own->size()) {
    std::iota(indexes.begin(), indexes.end(), 0);
}

ClubsToSend::ClubsToSend(const std::vector<DbTeam>& database, std::vector<int> indexes)
    : clubs(&database), indexes(std::move(indexes)) {}

RoutineOf<bool> SendingSharedTeams(ClubsToSend clubs, TeamFileHeader header, bool isCovered) {
    const DbTeams file = TeamFileOf(clubs, header);
    const std::string name = file.fileName + "." + file.fileFormat;
    const Path path = Application::instance->folders.data / name;
    NotWritten outcome;
    if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos) {
        outcome.error = "A file name cannot hold a folder: " + name;
    } else {
        if (isCovered) {
            Screens().ShowLoadingView("WAIT_WRITING_TEAM_FILE");  // Back leaves it be: the writing ends soon.
        }
        std::future<NotWritten> writing = std::async(
            std::launch::async, [file, clubs, path, withLogos = ZubafonOptions::instance->includeLogosOnPackages] {
                return WriteTeamFile(file, clubs, withLogos, path);
            });
        while (writing.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            co_await NextFrame();  // The thread's end is no event that would wake the frames: each looks for it.
        }
        if (isCovered) {
            Screens().HideLoadingView();
        }
        outcome = writing.get();
    }
    if (!outcome.error.empty()) {
        Log::Warning("SendingSharedTeams: {0}", outcome.error);
        Screens().ShowDialogPopUp("ERROR_CREATING_FILE_TITLE", Translate(outcome.textKey, outcome.club,
                                                                         TeamFile::SHARED_FILE_LIMITS.playersPerClub));
        co_return false;
    }
    ZubView::Open<ShareSheetView>(ShareRequest{.files = {path}});
    co_return true;
}

void ClearStoppedTeamFiles() {
    // Each is written as the file's name with ".temp", beside it.
    for (const Path& left : Files::List(Application::instance->folders.data, ".temp")) {
        const std::string extension = Text::ToLower(Path(left).replace_extension().extension().string());
        if (std::ranges::count(LoadAndSavingTeams::COMPATIBLE_FILE_VERSIONS, extension) > 0 && !Files::Delete(left)) {
            Log::Warning("The temporary file of a stopped share cannot be deleted: {0}", left.string());
        }
    }
}

RoutineOf<bool> SendPackage(ClubsToSend clubs, std::string fileName, std::string fileTitle,
                            std::string fileDescription) {
    ZubafonOptions::instance->includeLogosOnPackages = true;
    ZubafonOptions::instance->SaveOptions();
    const Settings& settings = *Settings::instance;
    return SendingSharedTeams(std::move(clubs),
                              {"Zubafon", settings.Get("supportEmail"), settings.Get("webSite"), std::move(fileName),
                               std::move(fileTitle), std::move(fileDescription)},
                              false);
}
