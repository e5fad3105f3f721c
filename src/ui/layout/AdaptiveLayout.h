// Places a row of buttons whose number and widths vary: on one centred line when they fit, else over as few
// justified lines as balance well. Plain arithmetic on widths, so that it can be checked without a window.
#pragma once

#include <optional>
#include <vector>

/// One button of an adaptive row: the width it would like, and where the layout puts it.
struct LayoutObject {
    float width = 100;
    /// The width given by the layout before a line is justified.
    float actualWidth = 100;
    float x = 0;
    /// Downwards from the container's top edge.
    float y = 0;
    /// The width it is shown at: `actualWidth`, unless a crowded line squeezed it.
    float placedWidth = 100;

    LayoutObject() = default;
    explicit LayoutObject(float width) : width(width), actualWidth(width), placedWidth(width) {}
};

class AdaptiveLayoutManager {
public:
    using Line = std::vector<LayoutObject*>;

    float objectHeight = 50;
    float horizontalSpacing = 10;
    float verticalSpacing = 10;
    float padding = 20;
    bool adjustParentSize = true;
    /// Always on the first line, first.
    std::vector<LayoutObject> startObjects;
    /// Always on the first line, last.
    std::optional<LayoutObject> endObject;
    /// On the first line as far as they fit, the rest on the lines below.
    std::vector<LayoutObject> middleObjects;
    bool autoCalculateObjectWidths = true;
    float minObjectWidth = 50;
    /// The height the last arrangement needs, paddings included.
    float calculatedHeight = 0;

    /// Places every object in a container of that width. Returns the container's new height, or its old one when
    /// `adjustParentSize` is off.
    float ArrangeObjects(float containerWidth, float containerHeight = 0);

    std::vector<Line> DistributeObjectsAcrossLines(float available);
    void CalculateOptimalWidths(float available);
    void PositionAllObjects(float available);

private:
    float Length(const Line& line) const;
    float Score(const std::vector<Line>& lines, float available) const;
    std::vector<Line> BestDistribution(const Line& objects, float available) const;
    std::vector<Line> Balanced(const Line& objects, int lineCount, float available) const;
    std::vector<Line> EvenCount(const Line& objects, int lineCount) const;
    std::vector<Line> WidthBalanced(const Line& objects, int lineCount, float available) const;
    std::vector<Line> Greedy(const Line& objects, float available) const;
};
