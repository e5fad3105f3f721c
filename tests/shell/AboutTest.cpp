/*
 * Walks through the about screen, checking version, year, consent button and device id against
 * their sources.
 */
#include "driver/Tour.h"
#include "online/AdsConsent.h"
#include "platform/DateTime.h"
#include "services/GameVersion.h"
#include "services/util/Device.h"
#include "ui/ScreenController.h"

TEST_F(Tour, About) {
    Screens().ShowAboutView();
    Shoot();
    EXPECT_TRUE(game.Shows(GetGameVersion()));
    EXPECT_TRUE(game.Shows(std::to_string(DateTime::Now().Year())));
    EXPECT_EQ(game.IsVisible("adsConsentButton"), AdsConsent::Required());

    game.Press("eulaButton");
    // The answer arrives later, so the test waits for the failure message.
    game.WaitUntil([&] { return game.Shows("CONNECTION_FAILED"); });
    game.Back();

    game.Hold("icon", 1.2);
    // A long hold must not leave the screen; the press after it shows the system details.
    EXPECT_EQ(game.TopView(), "AboutView");
    game.Press("icon");
    EXPECT_TRUE(game.Shows(Util::GetDeviceID()));
    Shoot("system");
}
