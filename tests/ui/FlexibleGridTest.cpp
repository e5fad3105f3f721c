/*
 * Checks the arithmetic of the grid layout without opening any view. Each test fills in the public
 * fields of a FlexibleGridLayout, calls Arrange and compares the returned rectangles. Arrange also
 * writes its results back into rows, columns and cellSize, so these fields are both input and
 * output.
 */
#include <gmock/gmock.h>

#include "ui/layout/FlexibleGrid.h"

using testing::ElementsAre;
using testing::Optional;
using Fit = FlexibleGridLayout::FitType;

namespace {

std::vector<FlexibleGridLayout::Child> Children(int count) {
    // Round brackets matter here: they ask for that many default children, not for a list built
    // from one value.
    return std::vector<FlexibleGridLayout::Child>(size_t(count));
}

}  // namespace

TEST(FlexibleGrid, ChoosesRowsAndColumns) {
    struct Case {
        const char* name;
        Fit fit;
        bool buttons;
        int rows;
        int columns;
        int children;
        bool wide;
        int wantedRows;
        int wantedColumns;
    };
    // Five children in a tall uniform grid take 3 rows of 2, and in a wide one 2 rows of 3. Seven
    // no longer fit into 3 by 2, so both sides become 3. With no children the result is still 1 by
    // 1, never 0.
    const std::vector<Case> cases{
        {"buttons, wide: two columns", Fit::Uniform, true, 1, 1, 3, true, 2, 2},
        {"buttons, tall: one column", Fit::Uniform, true, 1, 1, 3, false, 3, 1},
        {"one button, wide: one column", Fit::Uniform, true, 1, 1, 1, true, 1, 1},
        {"uniform, tall: more rows", Fit::Uniform, false, 1, 1, 5, false, 3, 2},
        {"uniform, wide: more columns", Fit::Uniform, false, 1, 1, 5, true, 2, 3},
        {"uniform past a rectangle: square", Fit::Uniform, false, 1, 1, 7, false, 3, 3},
        {"width: rows for the columns", Fit::Width, false, 1, 1, 7, true, 3, 3},
        {"fixed columns", Fit::FixedColumns, false, 1, 3, 7, false, 3, 3},
        {"fixed rows", Fit::FixedRows, false, 2, 1, 5, true, 2, 3},
        {"nothing to place", Fit::Uniform, false, 1, 1, 0, true, 1, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        FlexibleGridLayout grid;
        grid.fitType = test.fit;
        grid.buttons = test.buttons;
        grid.rows = test.rows;
        grid.columns = test.columns;
        // The area is square, so the wide flag alone decides between the two orientations.
        grid.Arrange(Children(test.children), {300, 300}, test.wide);
        EXPECT_EQ(grid.rows, test.wantedRows);
        EXPECT_EQ(grid.columns, test.wantedColumns);
    }
}

TEST(FlexibleGrid, FitsCellsBetweenPaddingAndSpacing) {
    FlexibleGridLayout grid;
    grid.spacing = {10, 10};
    grid.paddingLeft = grid.paddingRight = grid.paddingTop = grid.paddingBottom = 5;
    const auto places = grid.Arrange(Children(4), {320, 300}, true);
    // Across, 320 less 10 of padding and 10 of spacing leaves 300, or 150 for each of two columns;
    // down, 300 becomes 140 in the same way. The second column starts at 5 + 150 + 10 = 165.
    EXPECT_EQ(grid.cellSize, (GridSize{150, 140}));
    EXPECT_THAT(places, ElementsAre(Optional(GridRect{5, 5, 150, 140}), Optional(GridRect{165, 5, 150, 140}),
                                    Optional(GridRect{5, 155, 150, 140}), Optional(GridRect{165, 155, 150, 140})));
}

TEST(FlexibleGrid, KeepsTheCellSizeWhereItDoesNotFit) {
    FlexibleGridLayout grid;
    grid.fitType = Fit::FixedColumns;
    grid.columns = 2;
    // Only the width is fitted: (210 - 10) / 2 = 100. The height of 40 stays, so two rows and
    // their gap make a content height of 90.
    grid.fitX = true;
    grid.cellSize = {0, 40};
    grid.spacing = {10, 10};
    const auto places = grid.Arrange(Children(3), {210, 1000}, true);
    EXPECT_EQ(grid.cellSize, (GridSize{100, 40}));
    EXPECT_THAT(places, ElementsAre(Optional(GridRect{0, 0, 100, 40}), Optional(GridRect{110, 0, 100, 40}),
                                    Optional(GridRect{0, 50, 100, 40})));
    EXPECT_FLOAT_EQ(grid.ContentHeight(), 90);
}

TEST(FlexibleGrid, AChildSpanningCellsPushesTheNextOnes) {
    FlexibleGridLayout grid;
    grid.fitType = Fit::FixedColumns;
    grid.columns = 3;
    grid.cellSize = {100, 50};
    grid.spacing = {10, 10};
    grid.useLayoutXConstraints = true;
    // The first child takes two of the three columns, so the next lands in the third at x = 220
    // and the last wraps to y = 60. Its width is two cells, 200, without the gap between them.
    const auto places = grid.Arrange({FlexibleGridLayoutConstraints{.xSize = 2}, {}, {}}, {330, 110}, true);
    EXPECT_EQ(grid.rows, 2);
    EXPECT_THAT(places, ElementsAre(Optional(GridRect{0, 0, 200, 50}), Optional(GridRect{220, 0, 100, 50}),
                                    Optional(GridRect{0, 60, 100, 50})));
}

TEST(FlexibleGrid, SpansOnlyAsFarAsThereAreChildren) {
    FlexibleGridLayout grid;
    grid.useLayoutYConstraints = true;
    // Counted by height, one cell; skipping by width would run past the only child.
    const auto places = grid.Arrange({FlexibleGridLayoutConstraints{.xSize = 3, .ySize = 1}}, {100, 100}, true);
    EXPECT_THAT(places, ElementsAre(Optional(GridRect{0, 0, 100, 100})));
}

TEST(ResizeCellGroup, FollowsTheReferenceAndTellsOfChangesOnce) {
    FlexibleGridLayout grid;
    grid.cellSize = {10, 10};
    ResizeCellGroup cells(grid);
    EXPECT_TRUE(cells.Follow(grid, {300, 800}));
    EXPECT_EQ(grid.cellSize, (GridSize{300, 50}));
    EXPECT_FALSE(cells.Follow(grid, {300, 800}));

    cells.autoResizeHeight = false;
    grid.cellSize.y = 70;
    // The reference is the same as before, but the height set by hand counts as a change, and it
    // is kept because autoResizeHeight is off.
    EXPECT_TRUE(cells.Follow(grid, {300, 800}));
    EXPECT_EQ(grid.cellSize, (GridSize{300, 70}));
}
