// The hub's two cards in their fullest state: everything they show stays within their edges.
#include <QQuickItem>
#include <gmock/gmock.h>

#include "driver/Items.h"
#include "screens/matchday/LiveDay.h"

namespace {

QRectF Place(const QQuickItem& item) {
    return item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
}

/// Where the item draws: a text may run above and below its box when a layout gives it less height than it needs.
QRectF Drawn(const QQuickItem& item) {
    QRectF place = Place(item);
    if (const QVariant content = item.property("contentHeight");
        content.isValid() && !item.inherits("QQuickFlickable")) {
        const double overflow = std::max(0.0, content.toReal() - item.height());
        place.adjust(0, -overflow / 2, 0, overflow / 2);
    }
    return place;
}

/// The visible parts of the card that stand out of it, and the texts in it that are cut short.
std::vector<std::string> Misfits(QQuickItem& card) {
    constexpr double TOLERANCE = 0.5;
    const QRectF edges = Place(card).adjusted(-TOLERANCE, -TOLERANCE, TOLERANCE, TOLERANCE);
    std::vector<std::string> misfits;
    for (QQuickItem* item : Items::Visible(card)) {
        if (item->width() > 0 && item->height() > 0 && !edges.contains(Drawn(*item))) {
            misfits.push_back(Items::PathOf(*item) + " " + item->metaObject()->className() + " " +
                              Items::TextOf(*item));
        }
    }
    for (const QQuickItem* label : Items::Labels(card)) {
        if (label->property("truncated").toBool()) {
            misfits.push_back("cut short: " + Items::TextOf(*label));
        }
    }
    return misfits;
}

// At home after a loan, so with the interest's and the ticket's rows; in the table; with the longest names the
// editor allows.
TEST(HubCards, TheFullestCardsHoldAllTheyShowInEveryLanguageAndOrientation) {
    for (const char* language : {"EN", "ES", "PT-BR"}) {
        GameDriver game(language);
        const Team* club = game.PrepareCareer();
        LiveDay day{game};
        Match* league = day.PairLeagueDay(club);
        for (Team* team : {league->homeTeam, league->awayTeam}) {
            team->SetName("Sociedade Esportiva Palmeirass");
            team->SetShortName("Manchester City");
            team->CompetitionData(league->competition)->leaguePosition = 13;
            team->CompetitionData(league->competition)->points = 108;
        }
        league->homeTeam->ApplyForLoan(200'000);
        Screens().ShowTeamView(league->homeTeam, league);
        game.WaitForView("TeamMainView");
        ASSERT_TRUE(game.IsVisible("interest"));
        for (const GameDriver::Size size : {GameDriver::PORTRAIT, GameDriver::LANDSCAPE}) {
            game.Resize(size);
            game.Settle();
            for (const char* card : {"clubCard", "opponentButton"}) {
                EXPECT_THAT(Misfits(*game.Item(card)), testing::IsEmpty())
                    << language << " " << size.width << " " << card;
            }
            EXPECT_FALSE(Place(*game.Item("opponentButton")).intersects(Place(*game.Item("seasonButton"))));
        }
    }
}

}  // namespace
