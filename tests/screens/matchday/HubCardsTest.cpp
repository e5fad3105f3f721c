// The hub's two cards in their fullest state: everything they show stays within their edges.
#include <QQuickItem>
#include <gmock/gmock.h>

#include "driver/Items.h"
#include "platform/Enums.h"
#include "screens/matchday/FullestHub.h"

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

// The national leagues' divisions are named after the country, the super league's after the competition.
TEST(HubCards, TheFullestCardsHoldAllTheyShowInEveryLanguageAndOrientation) {
    for (const char* language : {"EN", "ES", "PT-BR"}) {
        for (const CompetitionType league : {CompetitionType::NationalLeague, CompetitionType::SuperLeague}) {
            GameDriver game(language);
            ShowFullestHub(game, league);
            ASSERT_TRUE(game.IsVisible("interest"));
            for (const GameDriver::Size size : {GameDriver::PORTRAIT, GameDriver::LANDSCAPE}) {
                game.Resize(size);
                for (const char* card : {"clubCard", "opponentButton"}) {
                    EXPECT_THAT(Misfits(*game.Item(card)), testing::IsEmpty())
                        << language << " " << EnumIndex(league) << " " << size.width << " " << card;
                }
                EXPECT_FALSE(Place(*game.Item("opponentButton")).intersects(Place(*game.Item("seasonButton"))));
            }
        }
    }
}

}  // namespace
