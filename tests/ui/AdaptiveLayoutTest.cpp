#include <gmock/gmock.h>

#include "ui/layout/AdaptiveLayout.h"

namespace {

// `x` is the left edge: three buttons of 100 with two gaps take 320 of 400, so the first stands at
// 40.
struct Place {
    float x;
    float y;
    float width;
};

// One container with its buttons, given by width, and the layout expected of it. `autoWidths`
// tells whether buttons may be shrunk to fit.
struct Case {
    const char* name;
    std::vector<float> start;
    std::vector<float> middle;
    std::optional<float> end;
    float containerWidth;
    bool autoWidths;
    /// Start objects, middle objects, then the end object.
    std::vector<Place> places;
    float height;
};

std::vector<LayoutObject> Objects(const std::vector<float>& widths) {
    return {widths.begin(), widths.end()};
}

}  // namespace

TEST(AdaptiveLayout, PlacesButtonsOnLines) {
    // In a container of 300 the row is 260 wide. Justified, two buttons of 100 leave 60 between
    // them, so the second starts at 180. In one of 400 the row is 360: two buttons of 200 shrink
    // to (360 - 10) / 2 = 175, or without shrinking are squeezed to 180 with no gap. A button of
    // 400 centred in 300 starts at (300 - 400) / 2 = -50.
    const std::vector<Case> cases{
        {"all fit: one centred line",
         {},
         {100, 100, 100},
         {},
         400,
         true,
         {{40, 20, 100}, {150, 20, 100}, {260, 20, 100}},
         100},
        {"the third goes below, centred; the first line is justified",
         {},
         {100, 100, 100},
         {},
         300,
         true,
         {{20, 20, 100}, {180, 20, 100}, {100, 80, 100}},
         160},
        {"leading and trailing stay on the first line around the middle ones that fit",
         {80},
         {100, 100, 100},
         80.0f,
         400,
         true,
         {{20, 20, 80}, {150, 20, 100}, {20, 80, 100}, {280, 80, 100}, {300, 20, 80}},
         160},
        {"the rest is balanced by width, out of order",
         {},
         {250, 100, 200, 50},
         {},
         300,
         true,
         {{25, 20, 250}, {20, 80, 100}, {50, 140, 200}, {230, 80, 50}},
         220},
        {"too wide alone: shrunk to the row, with no empty line above", {}, {400}, {}, 300, true, {{20, 20, 260}}, 100},
        {"too wide alone without shrinking: centred past the margin", {}, {400}, {}, 300, false, {{-50, 20, 400}}, 100},
        {"a crowded single line shrinks proportionally",
         {200, 200},
         {},
         {},
         400,
         true,
         {{20, 20, 175}, {205, 20, 175}},
         100},
        {"without shrinking a crowded line among several is squeezed edge to edge",
         {200, 200},
         {100},
         {},
         400,
         false,
         {{20, 20, 180}, {200, 20, 180}, {150, 80, 100}},
         160},
        {"beyond four lines, one button a line",
         {},
         {200, 200, 200, 200, 200, 200},
         {},
         300,
         true,
         {{50, 20, 200}, {50, 80, 200}, {50, 140, 200}, {50, 200, 200}, {50, 260, 200}, {50, 320, 200}},
         400},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        AdaptiveLayoutManager layout;
        layout.startObjects = Objects(test.start);
        layout.middleObjects = Objects(test.middle);
        if (test.end) {
            layout.endObject = LayoutObject(*test.end);
        }
        layout.autoCalculateObjectWidths = test.autoWidths;
        // Arranging fills in the positions read below, so it has to come first.
        EXPECT_FLOAT_EQ(layout.ArrangeObjects(test.containerWidth), test.height);

        // Pointers into the layout's own objects, in the order of `places`. They hold because the
        // layout is not changed any more.
        std::vector<const LayoutObject*> objects;
        for (const LayoutObject& object : layout.startObjects) {
            objects.push_back(&object);
        }
        for (const LayoutObject& object : layout.middleObjects) {
            objects.push_back(&object);
        }
        if (layout.endObject) {
            objects.push_back(&*layout.endObject);
        }
        // An assertion and not an expectation, since the loop below would otherwise index past the
        // shorter list.
        ASSERT_EQ(objects.size(), test.places.size());
        for (size_t index = 0; index < objects.size(); ++index) {
            SCOPED_TRACE(index);
            EXPECT_NEAR(objects[index]->x, test.places[index].x, 0.01);
            EXPECT_NEAR(objects[index]->y, test.places[index].y, 0.01);
            EXPECT_NEAR(objects[index]->placedWidth, test.places[index].width, 0.01);
        }
    }
}

TEST(AdaptiveLayout, ShrinksNoButtonBelowTheMinimum) {
    AdaptiveLayoutManager layout;
    layout.startObjects = {LayoutObject(400), LayoutObject(40)};
    layout.ArrangeObjects(400);
    // 350 of room for 440: the small one is held at 50, so the big one is shrunk once more.
    EXPECT_NEAR(layout.startObjects[0].actualWidth, 350 / (350 / 440.0 * 400 + 50) * (350 / 440.0 * 400), 0.01);
    EXPECT_FLOAT_EQ(layout.startObjects[1].actualWidth, 50);
}

TEST(AdaptiveLayout, KeepsTheContainerHeightWhenNotAdjusting) {
    AdaptiveLayoutManager layout;
    layout.adjustParentSize = false;
    layout.middleObjects = Objects({100, 100, 100});
    // The given height of 70 comes back unchanged, while `calculatedHeight` still tells what the
    // two lines would need.
    EXPECT_FLOAT_EQ(layout.ArrangeObjects(300, 70), 70);
    EXPECT_FLOAT_EQ(layout.calculatedHeight, 160);
}
