/*
 * Works out the rows, columns and cell size of a grid, then places the children in reading order,
 * row after row. Arrange writes its results back into the layout's own fields, so they carry over
 * to the next call and feed ContentHeight. ResizeCellGroup sets the cell size from outside;
 * Arrange keeps it on an axis whose fit flag is off and replaces it on one whose flag is on.
 */
#include "ui/layout/FlexibleGrid.h"

#include <algorithm>
#include <cmath>

namespace {

int Span(const FlexibleGridLayout::Child& child, int FlexibleGridLayoutConstraints::* field) {
    return child ? (*child).*field : 1;
}

int CeilDivide(int count, int by) {
    return (count + by - 1) / by;
}

}  // namespace

std::vector<std::optional<GridRect>> FlexibleGridLayout::Arrange(const std::vector<Child>& children, GridSize size,
                                                                 bool wideCanvas) {
    const bool constrained = useLayoutXConstraints || useLayoutYConstraints;
    int cells = int(children.size());
    if (constrained) {
        // Spans are counted along one axis only, and x wins when both are in use: x sizes 2, 1 and
        // 1 make 4 cells.
        cells = 0;
        for (const Child& child : children) {
            cells += Span(child, useLayoutXConstraints ? &FlexibleGridLayoutConstraints::xSize
                                                       : &FlexibleGridLayoutConstraints::ySize);
        }
    }
    if (buttons) {
        fitType = FitType::FixedColumns;
        columns = cells > 1 && wideCanvas ? 2 : 1;
    } else if (fitType == FitType::Uniform || fitType == FitType::Width || fitType == FitType::Height) {
        fitX = true;
        fitY = true;
        // The grid starts near a square, its longer side along the canvas's longer side. 5 cells
        // fit in 2 by 3, so a wide canvas gets 2 rows of 3; 7 do not fit and get 3 by 3.
        const float root = std::sqrt(float(cells));
        const int floor = int(std::floor(root));
        const int ceil = int(std::ceil(root));
        rows = ceil * floor >= cells ? (wideCanvas ? floor : ceil) : ceil;
        columns = ceil * floor >= cells ? (wideCanvas ? ceil : floor) : ceil;
    }
    // A grid of no cells still has one row and one column, so that no size is divided by nothing.
    rows = std::max(rows, 1);
    columns = std::max(columns, 1);
    if (fitType == FitType::Width || fitType == FitType::FixedColumns) {
        rows = std::max(CeilDivide(cells, columns), 1);
    } else if (fitType == FitType::Height || fitType == FitType::FixedRows) {
        columns = std::max(CeilDivide(cells, rows), 1);
    }
    if (fitX) {
        cellSize.x = (size.x - spacing.x * float(columns - 1) - paddingLeft - paddingRight) / float(columns);
    }
    if (fitY) {
        cellSize.y = (size.y - spacing.y * float(rows - 1) - paddingTop - paddingBottom) / float(rows);
    }

    std::vector<std::optional<GridRect>> places(children.size());
    // `skipped` counts the extra cells that spans take, so `cell - skipped` stays the child's
    // index: after a first child two cells wide, `cell` is 2, `skipped` is 1 and child 1 comes
    // next.
    for (int cell = 0, skipped = 0; cell < cells && cell - skipped < int(children.size()); ++cell) {
        const Child& child = children[size_t(cell - skipped)];
        const int row = cell / columns;
        const int column = cell - row * columns;
        places[size_t(cell - skipped)] = GridRect{
            .x = cellSize.x * float(column) + spacing.x * float(column) + paddingLeft,
            .y = cellSize.y * float(row) + spacing.y * float(row) + paddingTop,
            .width = cellSize.x * float(useLayoutXConstraints ? Span(child, &FlexibleGridLayoutConstraints::xSize) : 1),
            .height =
                cellSize.y * float(useLayoutYConstraints ? Span(child, &FlexibleGridLayoutConstraints::ySize) : 1),
        };
        if (constrained && child) {
            const int extra = child->xSize >= 2 ? child->xSize - 1 : child->ySize >= 2 ? child->ySize - 1 : 0;
            cell += extra;
            skipped += extra;
        }
    }
    return places;
}

float FlexibleGridLayout::ContentHeight() const {
    return paddingTop + paddingBottom + cellSize.y * float(rows) + spacing.y * float(rows - 1);
}

bool ResizeCellGroup::Follow(FlexibleGridLayout& group, GridSize reference) {
    const GridSize cell{reference.x,
                        autoResizeHeight ? reference.y / float(std::max(maxElementsInView, 1)) : group.cellSize.y};
    // Set even when the change is too small to report. `lastSize` then stays as it was, so small
    // steps add up until they count.
    group.cellSize = cell;
    const float dx = cell.x - lastSize.x;
    const float dy = cell.y - lastSize.y;
    if (dx * dx + dy * dy < 1e-10f) {
        return false;
    }
    lastSize = cell;
    return true;
}
