/*
 * Builds the rows that the honours screens share, in two shapes: a podium under a label, and a
 * name with its number of wins. The public overloads supply texts, pictures and press actions,
 * while PodiumRow and WinsRow put the common fields together. Pressing a club or coach opens a
 * pop-up and leaves the screen open; pressing a podium's label closes the screen before the next
 * one opens.
 */
#include "screens/season/WinnersRows.h"

#include "model/club/Team.h"
#include "model/coach/Coach.h"
#include "model/competition/Competition.h"
#include "services/ConfigManager.h"
#include "ui/ClubPictures.h"
#include "ui/ScreenController.h"
#include "ui/ZubView.h"

namespace {

// The press belongs to the closed screen's rows, which go with it: it keeps what it opens on its own stack.
Row PodiumRow(const std::string& label, const Picture& flag, const Podium& podium, ZubView& screen,
              const Action& open) {
    return {{"label", label},
            {"flag", flag},
            {"places", PodiumPlaces(podium)},
            {"pressLabel", Action(screen.WhileOpen([&screen, open] {
                 // Closing may destroy this lambda along with its captures, so after Close only
                 // the local copy is used, and `screen` no longer.
                 const Action next = open;
                 screen.Close();
                 next();
             }))}};
}

// The sprite is a UiValue because clubs and coaches bring a drawn logo, competitions an icon.
Row WinsRow(const std::string& name, const UiValue& sprite, Color color, int wins) {
    return {{"name", name}, {"sprite", sprite}, {"color", color}, {"wins", wins}};
}

}  // namespace

std::vector<Row> PodiumPlaces(const Podium& podium) {
    std::vector<Row> places;
    // Places count from 1, not 0. An empty place leaves a gap and the others keep their numbers:
    // with places 1 and 3 filled, the rows show 1 and 3.
    for (int place = 1; place <= std::ssize(podium.teamsAndCoaches); ++place) {
        if (!podium.HasPlace(place)) {
            continue;
        }
        // A filled place must have both a club and a coach, since both pointers are dereferenced
        // below.
        Team* team = podium.GetPlace(place).MyTeam();
        Coach* coach = podium.GetPlace(place).MyCoach();
        places.push_back({{"place", place},
                          {"logo", DrawLogoOnImage(team)},
                          {"teamName", team->Name()},
                          {"teamShortName", team->ShortName()},
                          {"coachName", coach->Name()},
                          {"coachColor", GetCoachTextColor(coach)},
                          {"pressTeam", [team] { Screens().ShowTitlesPopUp(team); }},
                          {"pressCoach", [coach] { Screens().ShowTitlesPopUp(coach); }}});
    }
    return places;
}

// Passes no flag, as a year has none; the competition overload gives its icon.
Row LastWinnersRow(int year, const Podium& podium, ZubView& screen) {
    return PodiumRow(std::to_string(year), {}, podium, screen, [year] { Screens().ShowLastYearWinnersView(year); });
}

// Competitions go by their full names here, because a country's league and cup have the same short one.
Row LastWinnersRow(Competition* competition, const Podium& podium, ZubView& screen) {
    return PodiumRow(competition->GetName(), competition->GetIcon(), podium, screen,
                     [competition] { Screens().ShowTitlesView(competition); });
}

Row LastWinTimesRow(Coach* coach, int wins) {
    return WinsRow(coach->Name(), DrawLogoOnImage(coach), GetCoachTextColor(coach), wins).Set("press", [coach] {
        Screens().ShowTitlesPopUp(coach);
    });
}

Row LastWinTimesRow(Team* team, int wins) {
    return WinsRow(team->Name(), DrawLogoOnImage(team), ConfigManager::instance->DEFAULT_TEXTCOLOR, wins)
        .Set("press", [team] { Screens().ShowTitlesPopUp(team); });
}

// Sets `shaded` itself, which the rows for coaches and clubs leave unset, and adds no press
// action.
Row LastWinTimesRow(const Competition* competition, int wins) {
    return WinsRow(competition->GetName(), competition->GetIcon(), ConfigManager::instance->DEFAULT_TEXTCOLOR, wins)
        .Set("shaded", false);
}
