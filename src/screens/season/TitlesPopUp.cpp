/*
 * Shows the wins of a coach or of a club in one and the same layout. The two Initialize overloads
 * differ in where name, colour and logo come from; both end in Fill, which sets the heading, makes
 * a row per competition in the map's own order and then starts the opening animation.
 */
#include "screens/season/TitlesPopUp.h"

#include "model/club/Team.h"
#include "model/coach/Coach.h"
#include "screens/season/WinnersRows.h"
#include "services/ConfigManager.h"
#include "ui/ClubPictures.h"
#include "ui/ScreenController.h"

void TitlesPopUp::Initialize(const Coach* coach) {
    Fill(coach->Name(), GetCoachTextColor(coach), DrawLogoOnImage(coach), coach->competitionsWon);
}

void TitlesPopUp::Initialize(const Team* team) {
    Fill(team->ShortName(), ConfigManager::instance->DEFAULT_TEXTCOLOR, DrawLogoOnImage(team), team->competitionsWon);
}

void TitlesPopUp::Fill(const std::string& name, Color color, const std::string& logo,
                       const CompetitionMap<int>& competitionsWon) {
    Set({{"name", name}, {"color", color}, {"logo", logo}});
    SetRows("titles", competitionsWon,
            [](const auto& title) { return LastWinTimesRow(title.competition, title.value); });
    PlayOpenAnimation();
}

void ScreenController::ShowTitlesPopUp(Coach* coach) {
    ZubView::Open<TitlesPopUp>(coach);
}

void ScreenController::ShowTitlesPopUp(Team* team) {
    ZubView::Open<TitlesPopUp>(team);
}
