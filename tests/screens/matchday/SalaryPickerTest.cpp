/*
 * Checks that the salary wheels run downwards from high to low, so that the value above the middle
 * is the one the plus button brings. The fixture reads the labels from the screen itself, by
 * position, and the test compares them before and after a press on each wheel.
 */
#include <algorithm>

#include "driver/Items.h"
#include "screens/matchday/HubFixture.h"
#include "services/util/Texts.h"

namespace {

struct SalaryPicker : HubFixture {
    /// The values whose middle is in sight on a wheel, from the top down.
    std::vector<std::string> FromTheTop(const std::string& wheel) {
        QQuickItem& list = *game.Item(wheel);
        const QRectF inSight = Items::AreaInSight(list);
        const auto middle = [](const QQuickItem* label) {
            return label->mapToScene(QPointF(label->width() / 2, label->height() / 2));
        };
        std::vector<QQuickItem*> labels = Items::Labels(list);
        // A wheel may hold labels that are cut off or out of sight; only those whose middle lies
        // in the visible area count.
        std::erase_if(labels, [&](const QQuickItem* label) { return !inSight.contains(middle(label)); });
        // The items need not come in the order they are seen, so they are sorted by height in the
        // scene.
        std::ranges::sort(labels, {}, [&](const QQuickItem* label) { return middle(label).y(); });
        std::vector<std::string> values;
        for (const QQuickItem* label : labels) {
            values.push_back(Items::TextOf(*label));
        }
        return values;
    }
};

TEST_F(SalaryPicker, EachWheelShowsTheHigherValueUnderItsPlusButton) {
    OpenHub();
    Player* player = club->players.At(0);
    // 12,300 puts 12 in the middle of the thousands and 300 in the middle of the hundreds.
    player->SetSalary(12'300);
    player->Unlock();
    game.Press("players/" + std::to_string(game.FindRow("players", player->GetName())));
    game.PressText("GEN_SALARY");
    game.WaitForView("SalaryPickerView");
    EXPECT_EQ(FromTheTop("wheel1000"), (std::vector<std::string>{"13", "12", "11"}));
    EXPECT_EQ(FromTheTop("wheel100"), (std::vector<std::string>{"400", "300", "200"}));

    // One thousand up and one hundred down: 12,300 becomes 13,300 and then 13,200.
    game.Press("increase1000");
    game.Press("decrease100");
    EXPECT_EQ(FromTheTop("wheel1000"), (std::vector<std::string>{"14", "13", "12"}));
    EXPECT_EQ(FromTheTop("wheel100"), (std::vector<std::string>{"300", "200", "100"}));
    EXPECT_TRUE(game.Shows(Util::MoneyString(13'200)));
}

}  // namespace
