// A grid whose cells fit its container, and a cell size that follows a rectangle. Plain arithmetic, so that it can
// be checked without a window.
#pragma once

#include <optional>
#include <vector>

struct GridSize {
    float x = 0;
    float y = 0;

    bool operator==(const GridSize&) const = default;
};

struct GridRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool operator==(const GridRect&) const = default;
};

/// The cells a child of a grid spans.
struct FlexibleGridLayoutConstraints {
    int xSize = 1;
    int ySize = 1;
};

class FlexibleGridLayout {
public:
    enum class FitType { Uniform, Width, Height, FixedRows, FixedColumns };
    /// A child to place: its span, if it has one.
    using Child = std::optional<FlexibleGridLayoutConstraints>;

    FitType fitType = FitType::Uniform;
    int rows = 1;
    int columns = 1;
    GridSize cellSize;
    GridSize spacing;
    bool fitX = false;
    bool fitY = false;
    /// Two columns of buttons on a wide canvas, else one.
    bool buttons = false;
    bool useLayoutXConstraints = false;
    bool useLayoutYConstraints = false;
    float paddingLeft = 0;
    float paddingRight = 0;
    float paddingTop = 0;
    float paddingBottom = 0;

    /// Sets the rows, columns and cell size for the children in a rectangle of that size, and returns where each
    /// child goes; a child the cells run out for gets none. A canvas at least as wide as high is `wideCanvas`.
    std::vector<std::optional<GridRect>> Arrange(const std::vector<Child>& children, GridSize size, bool wideCanvas);
    /// The height the rows take at the present cell size, paddings included.
    float ContentHeight() const;
};

/// Keeps a grid's cells as wide as a reference rectangle and, with `autoResizeHeight`, a `maxElementsInView`-th of
/// its height.
class ResizeCellGroup {
public:
    bool autoResizeHeight = true;
    int maxElementsInView = 16;
    GridSize lastSize;

    explicit ResizeCellGroup(const FlexibleGridLayout& group) : lastSize(group.cellSize) {}

    /// Gives the grid its cell size; true when that size differs from the last one.
    bool Follow(FlexibleGridLayout& group, GridSize reference);
};
