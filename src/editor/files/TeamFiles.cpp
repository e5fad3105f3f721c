#include "editor/files/TeamFiles.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <set>

#include "model/database/LoadAndSavingTeams.h"
#include "model/database/TeamFile.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Picture.h"
#include "platform/Settings.h"
#include "platform/Text.h"
#include "services/ZubafonOptions.h"
#include "ui/ScreenController.h"
#include "ui/device/ShareSheetView.h"

namespace {

std::string Joined(const std::set<std::string>& codes) {
    return Text::Join({codes.begin(), codes.end()}, ",");
}

/// Fills in what the header says about the clubs themselves.
void DescribeContents(DbTeams& file) {
    const DbCountries& countries = LoadAndSavingTeams::instance->countries;
    std::set<std::string> countryCodes;
    std::set<std::string> confederationCodes;
    std::set<std::string> regionCodes;
    for (const DbTeam& club : file.AllTeams) {
        countryCodes.insert(club.countryCode);
        regionCodes.insert(club.regionCode);
        if (const int country = club.CountryIndex(); country >= 0) {
            confederationCodes.insert(countries.allCountries[country].confederationCode);
        }
        file.mostRecentTeamVersion = std::max(file.mostRecentTeamVersion, club.teamVersion, Text::Precedes);
    }
    file.teamsCount = static_cast<int>(file.AllTeams.size());
    file.countryCodes = Joined(countryCodes);
    file.confederationCodes = Joined(confederationCodes);
    file.regionCodes = countryCodes.size() == 1 ? Joined(regionCodes) : "";
}

DbTeams TeamFileOf(std::vector<DbTeam> clubs, const TeamFileHeader& header) {
    const DbTeams& base = LoadAndSavingTeams::instance->EditedTeams();
    DbTeams file{.fileName = header.fileName,
                 .fileTitle = header.fileTitle,
                 .fileDescription = header.fileDescription,
                 .databaseVersion = base.databaseVersion,
                 .fileFormat = base.fileFormat,
                 .fileAuthor = header.fileAuthor,
                 .fileEmail = header.fileEmail,
                 .fileWebsite = header.fileWebsite,
                 .appVersion = base.appVersion,
                 .AllTeams = std::move(clubs)};
    if (!ZubafonOptions::instance->includeLogosOnPackages) {
        for (DbTeam& club : file.AllTeams) {
            club.savedLogoBytes.clear();
        }
    }
    file.SetFileDate(DateTime::Now());
    DescribeContents(file);
    return file;
}

/// Runs on any thread: it touches nothing but the file and the clubs it is given.
std::string WriteTeamFile(DbTeams file, const Path& path) {
    try {
        for (DbTeam& club : file.AllTeams) {
            club.savedLogoBytes = Pictures::AtCrestSize(std::move(club.savedLogoBytes));
        }
        Files::WriteSafely(path, [&file](const Files::Sink& sink) { TeamFile::Write(file, sink); });
        return {};
    } catch (const std::exception& failure) {
        return failure.what();
    }
}

}  // namespace

RoutineOf<bool> SendingSharedTeams(std::vector<DbTeam> clubs, TeamFileHeader header, bool isCovered) {
    DbTeams file = TeamFileOf(std::move(clubs), header);
    const std::string name = file.fileName + "." + file.fileFormat;
    const Path path = Application::instance->folders.data / name;
    std::string error;
    if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos) {
        error = "A file name cannot hold a folder: " + name;
    } else {
        if (isCovered) {
            Screens().ShowLoadingView("WAIT_WRITING_TEAM_FILE");  // Back leaves it be: the writing ends soon.
        }
        std::future<std::string> writing = std::async(std::launch::async, WriteTeamFile, std::move(file), path);
        while (writing.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            co_await NextFrame();  // The thread's end is no event that would wake the frames: each looks for it.
        }
        if (isCovered) {
            Screens().HideLoadingView();
        }
        error = writing.get();
    }
    if (!error.empty()) {
        Log::Warning("SendingSharedTeams: {0}", error);
        Screens().ShowDialogPopUp("ERROR_CREATING_FILE_TITLE", "ERROR_CREATING_FILE_TEXT");
        co_return false;
    }
    ZubView::Open<ShareSheetView>(ShareRequest{.files = {path}});
    co_return true;
}

RoutineOf<bool> SendPackage(std::vector<DbTeam> clubs, std::string fileName, std::string fileTitle,
                            std::string fileDescription) {
    ZubafonOptions::instance->includeLogosOnPackages = true;
    ZubafonOptions::instance->SaveOptions();
    const Settings& settings = *Settings::instance;
    return SendingSharedTeams(std::move(clubs),
                              {"Zubafon", settings.Get("supportEmail"), settings.Get("webSite"), std::move(fileName),
                               std::move(fileTitle), std::move(fileDescription)},
                              false);
}
