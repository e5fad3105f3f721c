/*
 * Shows a list of coach news for a limited time and empties it on closing. Both ScreenController
 * routines go through ShowNews, one with the world's pending list, the other with a sample list of
 * its own. The view keeps a pointer to the list and not a copy, so the list's owner has to wait
 * for the view.
 */
#include "screens/season/coach/CoachNewsView.h"

#include "model/club/Team.h"
#include "model/coach/Coach.h"
#include "model/world/World.h"
#include "services/ZubafonOptions.h"
#include "ui/CoachEventLooks.h"
#include "ui/ScreenController.h"

namespace {

constexpr int SAMPLE_ROUNDS = 3;

Routine ShowNews(CoachNewsView::NewsList& coachNews, float secondsToClose) {
    const auto view = ZubView::Open<CoachNewsView>(coachNews);
    view->StartTimeToClose(secondsToClose);
    co_await view->WaitForInput();
}

// Adds a resignation and a dismissal, then an invitation and a hiring if a coach in the right
// situation exists, so a round gives two to four items.
void AddSampleNews(CoachNewsView::NewsList& news) {
    const World& world = *World::instance;
    Team* abandoned = world.allTeams.GetRandomItem();
    news.Add({.coachFired = abandoned->MyCoach(), .teamFired = abandoned, .isResign = true});
    Team* hiring = world.allTeams.GetRandomItem();
    news.Add({.coachFired = hiring->MyCoach(), .teamFired = hiring});
    if (Coach* employed = world.allCoaches.FindFirst([](const Coach* coach) { return coach->MyTeam() != nullptr; })) {
        news.Add({.coachInvited = employed, .teamFired = hiring, .teamInvited = employed->MyTeam()});
    }
    if (Coach* unemployed = world.allCoaches.GetAllUnemployedCoaches().At(0)) {
        news.Add({.coachHired = unemployed, .teamInvited = hiring});
    }
}

}  // namespace

void CoachNewsView::Initialize(NewsList& news) {
    localNews = &news;
    std::vector<std::pair<CoachEventNews, int>> lines;
    for (const CoachEventNews& item : news) {
        for (int line = 1; line <= item.GetNumNews(); ++line) {
            lines.emplace_back(item, line);
        }
    }
    SetRows("news", lines, [](const auto& line) { return FillNewsPrefab(line.first, line.second); });
}

void CoachNewsView::Close() {
    localNews->Clear();
    TimedView::Close();
}

Routine ScreenController::ShowCoachNews(float secondsToClose) {
    CoachNewsView::NewsList& news = World::instance->properties.coachEventNews;
    if (ZubafonOptions::instance->simulationSkipCoachNewsDisplay) {
        // The list is emptied even when the display is skipped, or old news would pile up and
        // appear once the option is turned off.
        news.Clear();
    } else if (!news.IsEmpty()) {
        co_await ShowNews(news, secondsToClose);
    }
}

Routine ScreenController::ShowSimulatedCoachNews() {
    // Lives in this routine's frame, which lasts until ShowNews has finished.
    CoachNewsView::NewsList news(COACH_EVENT_NEWS_PENDING_MAX);
    for (int round = 0; round < SAMPLE_ROUNDS; ++round) {
        AddSampleNews(news);
    }
    co_await ShowNews(news, 0);
}
