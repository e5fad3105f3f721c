// make_world --out FOLDER           writes the built-in world: databases, flags, crests, shirts and country names
// make_world --clubs N --out FILE   writes only a teams database with that many clubs, for benchmarks

#include <iostream>
#include <set>

#include <QGuiApplication>
#include <fmt/format.h>

#include "Crest.h"
#include "Flags.h"
#include "Picture.h"
#include "Shirt.h"
#include "TeamsFile.h"

namespace {

void WriteClubPictures(const std::vector<ClubEntry>& clubs, const std::filesystem::path& art) {
    std::string shirtsIndex;
    std::set<std::string> shirts;
    for (const ClubEntry& club : clubs) {
        WritePng(DrawCrest(club),
                 art / fmt::format("Team logos/Logo_{}_{}_{}.png", club.countryCode, club.id, club.names.shortName));
        // A club without a pattern wears the standard shirt, as its record in the teams file says,
        // and gets no line in the index.
        if (club.kit.pattern.empty()) {
            continue;
        }
        const std::string shirt = club.kit.ShirtName();
        shirtsIndex += fmt::format("{}:{}\n", club.id, shirt);
        // Clubs with the same shirt name share one picture, drawn for the first of them, but each
        // has its own line in the index.
        if (shirts.insert(shirt).second) {
            WritePng(DrawShirt(club.kit), art / fmt::format("Shirts/{}.png", shirt));
        }
    }
    WritePng(DrawStandardShirt(), art / "Shirts/Standard.png");
    WriteFile(art / "ShirtsIndex.txt", shirtsIndex);
}

void WriteWorld(const std::filesystem::path& folder) {
    const Geography geography = ReadGeography();
    const std::vector<ClubEntry> clubs = InventClubs(geography);
    WriteGeography(geography, folder);
    WriteTeamsFile(clubs, geography, folder / "Database/Teams.json");
    WriteFlags(geography, folder);
    WriteClubPictures(clubs, folder / "Art");
}

}  // namespace

// The try covers the whole body, so an exception from any step ends as a message and exit code 1;
// wrong arguments give 2.
int main(int argc, char** argv) try {
    const Words arguments(argv + 1, argv + argc);
    if (arguments.size() == 2 && arguments[0] == "--out") {
        // Lettering needs the application object, but no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("LC_ALL", "C.UTF-8");
        // Comes after the environment is set, because Qt picks its platform here, and has to live
        // until WriteWorld returns.
        const QGuiApplication application(argc, argv);
        WriteWorld(arguments[1]);
        return 0;
    }
    // argv[2] is arguments[1]. atoi gives 0 for a word such as "ten", which leads to the usage
    // text before stoi could throw.
    if (arguments.size() == 4 && arguments[0] == "--clubs" && std::atoi(argv[2]) > 0 && arguments[2] == "--out") {
        // No application object exists on this path, so nothing called here may draw lettering.
        const Geography geography = ReadGeography();
        WriteTeamsFile(InventClubs(geography, std::stoi(arguments[1])), geography, arguments[3]);
        return 0;
    }
    std::cerr << "usage: make_world --out FOLDER\n       make_world --clubs N --out FILE\n";
    return 2;
} catch (const std::exception& error) {
    std::cerr << "make_world: " << error.what() << '\n';
    return 1;
}
