/*
 * Builds an event of each CoachEventType for one club, division and player and expects its texts
 * to be non-empty, with full parameters and with none at all. Announced events must also have a
 * title and a message that holds the name passed in and the short description.
 */
#include "model/ClubFixture.h"
#include "platform/Enums.h"

using CoachEventTexts = ClubFixture;

TEST_F(CoachEventTexts, EveryEventHasItsWords) {
    Competition* league = world.allCompetitions.Create(CompetitionType::SuperLeague, CompetitionSubtype::SuperLeague,
                                                       "", nullptr, nullptr, nullptr, nullptr);
    Team* club = NewClub();
    const CoachEventParameters everything{club, world.allDivisions.Create(league, 2), club->players[0]};
    // Turns a missing language key into a failure that names the key; checks for non-empty text
    // alone would let a non-empty substitute pass.
    const Subscription watch =
        services.language.keyMissing.Subscribe([](std::string_view key) { ADD_FAILURE() << key; });

    for (const CoachEventType type : EnumValues<CoachEventType>()) {
        const CoachEvent event(type, league, 2030, 1500, everything);
        EXPECT_NE(event.GetShortDescription(CoachEventShortDescription::Event, false), "");
        EXPECT_NE(event.GetFullDescription(), "");
        EXPECT_NE(CoachEvent(type, league, {}).GetFullDescription(), "");
        if (event.shallAnnounce) {
            EXPECT_NE(event.GetTitleText(), "");
            EXPECT_THAT(event.GetMessageText("Rita"), testing::HasSubstr("Rita"));
            EXPECT_THAT(event.GetMessageText("Rita"),
                        testing::HasSubstr(event.GetShortDescription(CoachEventShortDescription::Desc, false)));
        }
    }
    // Pins the exact wording once, as the loop only proves that some text is there.
    EXPECT_EQ(CoachEvent(CoachEventType::BestScorer, league, everything).GetTransactionText(),
              "Top scorer Ana, " + league->GetName());
}
