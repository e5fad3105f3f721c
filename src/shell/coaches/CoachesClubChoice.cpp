// The second step of adding a human coach: before a new career he picks a club, or is drawn one.
#include "engine/DataManager.h"
#include "engine/HumanCoaches.h"
#include "model/world/WorldObjects.h"
#include "services/LanguageController.h"
#include "services/ZubafonOptions.h"
#include "shell/coaches/CoachesView.h"
#include "ui/ClubPictures.h"
#include "ui/ScreenController.h"
#include "ui/dialogs/DialogPopUpView.h"

namespace {

constexpr double TEAMS_LOADING_SECONDS = 0.5;

/// A line of the club choice: a club, or the title of the country or the region that starts with it.
struct TeamLine {
    enum class Kind { Country, Region, Team };

    Kind kind;
    // For a title this is the first club under it, from which the country or region is read.
    Team* team;
};

// Expects the clubs sorted by country and then region, because each is compared only with the one
// before; unsorted clubs would repeat titles. Two clubs of region R and one of region S, in one
// country with playRegional, give six lines: country, R, club, club, S, club.
std::vector<TeamLine> WithTitles(const ListOfTeams& teams) {
    std::vector<TeamLine> lines;
    const Team* previous = nullptr;
    for (Team* team : teams) {
        const bool startsCountry = previous == nullptr || previous->country != team->country;
        if (startsCountry) {
            lines.push_back({TeamLine::Kind::Country, team});
        }
        // startsCountry is tested before previous->region because it is true for the first club,
        // when previous is still null. It also makes each new country begin with its region title.
        if (team->country->playRegional && team->region && (startsCountry || previous->region != team->region)) {
            lines.push_back({TeamLine::Kind::Region, team});
        }
        lines.push_back({TeamLine::Kind::Team, team});
        previous = team;
    }
    return lines;
}

Row TitleRow(const TeamLine& line) {
    const bool isCountry = line.kind == TeamLine::Kind::Country;
    return {{"kind", isCountry ? "Country" : "Region"},
            {"picture", isCountry ? line.team->country->flag : line.team->region->flag},
            {"name", isCountry ? line.team->country->GetName() : line.team->region->GetName()},
            {"nameColor", Color()},
            {"taken", false},
            {"initLevel", ""},
            {"press", UiValue()}};
}

}  // namespace

void CoachesView::AskChooseInitialTeam(const std::shared_ptr<Account>& account) {
    constexpr auto FLAG = ZubafonOptions::Flags::askChooseInitialTeam;
    // Shared by the check box and both answers, so the value stored is the one at the moment of
    // the press.
    const auto askAgain = std::make_shared<BooleanObj>(BooleanObj{true});
    const auto answer = [this, account, askAgain](bool chooses) {
        return WhileOpen([this, account, askAgain, chooses] {
            ZubafonOptions::SetFlag(FLAG, askAgain->value);
            // The choice outlives this coach: AddHumanCoach reads it again for those added later
            // without being asked.
            ZubafonOptions::instance->chooseInitialTeam = chooses;
            AddHumanCoach(account);
        });
    };
    Screens().ShowDialogPopUpCheckBox(Translate("GEN_CHOOSE_TEAM"), Translate("FLAG_CHOOSE_INITIAL_TEAM"),
                                      ZubafonOptions::GetFlagText(FLAG), answer(true), answer(false), askAgain);
}

void CoachesView::AddHumanCoach(const std::shared_ptr<Account>& account) {
    // Until AddCoach hands him to allCoaches he belongs to this view alone, so backing out only
    // has to drop him.
    newCoach = std::make_unique<Coach>(account->coachName, 0, true, account->guid, account);
    if (mode == CoachManagerViewMode::InGame) {
        // During a career he joins at once, without a club.
        AddCoach();
    } else if (Team* drawn = ZubafonOptions::instance->chooseInitialTeam ? nullptr : HumanCoaches::GetRandomTeam()) {
        // A club was drawn, so the list is not shown. If none could be drawn, the null leads to
        // the branch below and he chooses after all.
        TeamPressed(drawn);
    } else {
        // The handle is kept so that ShowPanel can stop the routine when the player leaves before
        // the clubs are filled in.
        teamsLoading = routines.Start(ShowTeamsSelectPanel());
    }
}

Routine CoachesView::ShowTeamsSelectPanel() {
    // Empties the list first, so clubs from an earlier visit cannot be pressed during the wait.
    FillTeamPanel({});
    Set({{"loadingTeams", true}, {"newCoachName", newCoach->Name()}});
    ShowPanel(Panel::Teams);
    // The panel and its loading notice are up before this pause, and the clubs are collected and
    // sorted only after it.
    co_await Seconds(TEAMS_LOADING_SECONDS);
    FillTeamPanel(DataManager::instance->allTeams.GetTeamsForHumanCoaches().SortByCountryRegionName());
    Set("loadingTeams", false);
}

void CoachesView::FillTeamPanel(const ListOfTeams& teams) {
    SetRows("teams", WithTitles(teams), [this](const TeamLine& line) {
        return line.kind == TeamLine::Kind::Team ? TeamCoachRow(line.team) : TitleRow(line);
    });
}

Row CoachesView::TeamCoachRow(Team* team) {
    const bool taken = team->IsAvailableForHumanCoach() == HumanCoachStart::HumanCoach;
    // A club that already has a human coach stays in the list, but without a press action.
    return {{"kind", "Team"},
            {"picture", DrawLogoOnImage(team)},
            {"name", team->ShortName()},
            {"nameColor", GetCoachTextColor(team)},
            {"taken", taken},
            {"initLevel", std::to_string(team->initLevel)},
            {"press", taken ? UiValue() : UiValue([this, team] { TeamPressed(team); })}};
}

void CoachesView::TeamPressed(Team* team) {
    // Has to come before AddCoach, which moves the coach away and leaves newCoach null.
    HumanCoaches::StartAtTeam(newCoach.get(), team);
    AddCoach();
}

void CoachesView::AddCoach() {
    auto& allCoaches = DataManager::instance->allCoaches;
    allCoaches.Adopt(std::move(newCoach));
    // He has joined the career, so his record must no longer be forgotten.
    unplayedRecord.clear();
    ShowPanel(Panel::Coaches);
    // Rows count from zero: with three human coaches the last one is row 2.
    ScrollToVisible("coaches", allCoaches.GetAllHumanCoaches().Count() - 1);
}
