/*
 * Arranges a row of objects inside a container and breaks it into several lines when it is too
 * long. Start objects and the end object stay on the first line, and middle objects that find no
 * room there are spread over lines below. ArrangeObjects first settles the actual widths and then
 * the positions, and both steps work out the lines anew. They agree because the lines depend on
 * the preferred width, which neither step changes. Lines hold pointers to the manager's own
 * objects, so those must stay in place while lines are in use.
 */
#include "ui/layout/AdaptiveLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <ranges>

namespace {

// The field is a parameter so that the same sum serves preferred and actual widths.
float Sum(const AdaptiveLayoutManager::Line& line, float LayoutObject::* field) {
    return std::accumulate(line.begin(), line.end(), 0.0f,
                           [field](float sum, const LayoutObject* object) { return sum + object->*field; });
}

}  // namespace

float AdaptiveLayoutManager::ArrangeObjects(float containerWidth, float containerHeight) {
    const float available = containerWidth - 2 * padding;
    if (autoCalculateObjectWidths) {
        CalculateOptimalWidths(available);
    } else {
        for (LayoutObject* object : DistributeObjectsAcrossLines(available) | std::views::join) {
            object->actualWidth = object->width;
        }
    }
    // Positions are built from actualWidth, so one of the branches above must have set it first.
    // This call also computes calculatedHeight, which the return below uses.
    PositionAllObjects(available);
    return adjustParentSize && calculatedHeight > 0 ? calculatedHeight : containerHeight;
}

// Counts a gap between neighbours but none at the ends: three objects of 100 with a spacing of 10
// take 320. The empty case is handled apart because size() - 1 would wrap around.
float AdaptiveLayoutManager::Length(const Line& line) const {
    return line.empty() ? 0 : Sum(line, &LayoutObject::width) + horizontalSpacing * float(line.size() - 1);
}

// Tries everything on one line first. Otherwise the first line takes middle objects for as long as
// the end object still fits behind them. With 300 available, a spacing of 10, a start of 100, two
// middles of 80 and an end of 60, one line would need 350. The first middle fits at 260, the
// second would again make 350, so it goes below.
std::vector<AdaptiveLayoutManager::Line> AdaptiveLayoutManager::DistributeObjectsAcrossLines(float available) {
    Line single;
    for (LayoutObject& object : startObjects) {
        single.push_back(&object);
    }
    for (LayoutObject& object : middleObjects) {
        single.push_back(&object);
    }
    if (endObject) {
        single.push_back(&*endObject);
    }
    if (single.empty()) {
        return {};
    }
    if (Length(single) <= available) {
        return {single};
    }
    Line first;
    for (LayoutObject& object : startObjects) {
        first.push_back(&object);
    }
    Line rest;
    for (LayoutObject& object : middleObjects) {
        Line tried = first;
        tried.push_back(&object);
        if (endObject) {
            tried.push_back(&*endObject);
        }
        // Once one middle object has gone below, the rest follow even if they would fit, which
        // keeps them in order.
        if (rest.empty() && Length(tried) <= available) {
            first.push_back(&object);
        } else {
            rest.push_back(&object);
        }
    }
    if (endObject) {
        first.push_back(&*endObject);
    }
    // A first button wider than the row on its own goes below; an empty first line would only leave a gap.
    std::vector<Line> lines;
    if (!first.empty()) {
        lines.push_back(std::move(first));
    }
    for (Line& line : BestDistribution(rest, available)) {
        lines.push_back(std::move(line));
    }
    return lines;
}

// Takes the smallest number of lines, from two to four, at which a balanced split fits. If none
// does, lines are simply filled one after another. A single object that is too wide goes straight
// to Greedy, as it cannot be split.
std::vector<AdaptiveLayoutManager::Line> AdaptiveLayoutManager::BestDistribution(const Line& objects,
                                                                                 float available) const {
    if (objects.empty()) {
        return {};
    }
    if (Length(objects) <= available) {
        return {objects};
    }
    if (objects.size() == 1) {
        return Greedy(objects, available);
    }
    for (int count = 2; count <= std::min<int>(int(objects.size()), 4); ++count) {
        std::vector<Line> lines = Balanced(objects, count, available);
        if (std::ranges::all_of(lines, [&](const Line& line) { return Length(line) <= available; })) {
            return lines;
        }
    }
    return Greedy(objects, available);
}

// The lower score wins, and a tie goes to the even split.
std::vector<AdaptiveLayoutManager::Line> AdaptiveLayoutManager::Balanced(const Line& objects, int lineCount,
                                                                         float available) const {
    std::vector<Line> even = EvenCount(objects, lineCount);
    std::vector<Line> balanced = WidthBalanced(objects, lineCount, available);
    return Score(balanced, available) < Score(even, available) ? balanced : even;
}

// Keeps the order and gives the leftover objects to the first lines: seven objects on three lines
// become 3, 2 and 2.
std::vector<AdaptiveLayoutManager::Line> AdaptiveLayoutManager::EvenCount(const Line& objects, int lineCount) const {
    const size_t share = objects.size() / size_t(lineCount);
    const size_t remainder = objects.size() % size_t(lineCount);
    std::vector<Line> lines;
    auto next = objects.begin();
    for (size_t index = 0; index < size_t(lineCount); ++index) {
        const size_t count = index < remainder ? share + 1 : share;
        if (count > 0) {
            lines.emplace_back(next, next + long(count));
            next += long(count);
        }
    }
    return lines;
}

// Fills each line towards an equal share of the total width. An object that is passed over waits
// for the next line while later ones may still join, so the order can change. With 300 available
// and a spacing of 10, widths of 100, 200 and 50 on two lines have a target of 175. The 200 would
// make 310 and waits, the 50 brings the line to 160, and the 200 comes second. Objects must not be
// empty.
std::vector<AdaptiveLayoutManager::Line> AdaptiveLayoutManager::WidthBalanced(const Line& objects, int lineCount,
                                                                              float available) const {
    const float target = Sum(objects, &LayoutObject::width) / float(lineCount);
    Line remaining = objects;
    std::vector<Line> lines;
    for (int index = 0; index < lineCount && !remaining.empty(); ++index) {
        const bool last = index == lineCount - 1;
        Line line;
        Line left;
        float length = 0;
        for (LayoutObject* object : remaining) {
            const float longer = length + horizontalSpacing + object->width;
            if (line.empty()) {
                line.push_back(object);
                length = object->width;
            } else if (longer <= available && (last || std::abs(longer - target) <= std::abs(length - target))) {
                line.push_back(object);
                length = longer;
            } else {
                left.push_back(object);
            }
        }
        lines.push_back(std::move(line));
        remaining = std::move(left);
    }
    // What fits nowhere still goes on the last line, so no object is lost. That line may be too
    // long, which Score penalises and BestDistribution rejects.
    lines.back().insert(lines.back().end(), remaining.begin(), remaining.end());
    return lines;
}

// Lower is better. Each line costs 0.1 plus the square of its unused share, so even lines beat
// uneven ones. With 300 available, lengths of 270 and 150 score 0.2 + 0.01 + 0.25 = 0.46, while
// 210 and 210 score 0.38. Running over costs 10 per unit and soon outweighs the rest.
float AdaptiveLayoutManager::Score(const std::vector<Line>& lines, float available) const {
    if (lines.empty()) {
        return std::numeric_limits<float>::max();
    }
    float score = 0.1f * float(lines.size());
    for (const Line& line : lines) {
        if (!line.empty()) {
            const float length = Length(line);
            score += (1 - length / available) * (1 - length / available);
            if (length > available) {
                score += 10 * (length - available);
            }
        }
    }
    return score;
}

std::vector<AdaptiveLayoutManager::Line> AdaptiveLayoutManager::Greedy(const Line& objects, float available) const {
    std::vector<Line> lines(1);
    float length = 0;
    for (LayoutObject* object : objects) {
        // A new line starts only if the current one holds something, so an object wider than the
        // space gets a line to itself and leaves no empty one before it.
        if (!lines.back().empty() && length + horizontalSpacing + object->width > available) {
            lines.emplace_back();
        }
        length = lines.back().empty() ? object->width : length + horizontalSpacing + object->width;
        lines.back().push_back(object);
    }
    return lines;
}

// Shrinks the objects of a line that is too long in proportion, but not below minObjectWidth. With
// a room of 200 and a minimum of 60, widths of 300 and 100 become 150 and 60, since half of 100 is
// too little.
void AdaptiveLayoutManager::CalculateOptimalWidths(float available) {
    for (const Line& line : DistributeObjectsAcrossLines(available)) {
        const float room = available - horizontalSpacing * float(line.size() - 1);
        const float preferred = Sum(line, &LayoutObject::width);
        for (LayoutObject* object : line) {
            object->actualWidth =
                preferred <= room ? object->width : std::max(minObjectWidth, room / preferred * object->width);
        }
        const float given = Sum(line, &LayoutObject::actualWidth);
        // Raising objects to the minimum can use up more than the room, as 150 + 60 = 210 does. A
        // second pass scales again to about 143 and 60, which may still be slightly over.
        if (preferred > room && given > room) {
            for (LayoutObject* object : line) {
                object->actualWidth = std::max(minObjectWidth, room / given * object->actualWidth);
            }
        }
    }
}

void AdaptiveLayoutManager::PositionAllObjects(float available) {
    const std::vector<Line> lines = DistributeObjectsAcrossLines(available);
    calculatedHeight = padding;
    for (size_t row = 0; row < lines.size(); ++row) {
        const Line& line = lines[row];
        const float y = padding + (objectHeight + verticalSpacing) * float(row);
        // Each row adds its height and one spacing, the last row included. Two rows of 40 with a
        // spacing of 10 and a padding of 5 give 110.
        calculatedHeight += objectHeight + verticalSpacing;
        const float widths = Sum(line, &LayoutObject::actualWidth);
        const float gaps = horizontalSpacing * float(line.size() - 1);
        // An object alone on its line is centred, and so is a line that is the only one. With
        // several lines, the longer ones start at the left padding and are spread over the full
        // width.
        float x = line.size() == 1    ? padding + (available - widths) / 2
                  : lines.size() == 1 ? padding + (available - (widths + gaps)) / 2
                                      : padding;
        for (LayoutObject* object : line) {
            object->x = x;
            object->y = y;
            object->placedWidth = object->actualWidth;
            // Nothing follows a lone object, and the gap calculation below would divide by zero
            // for it.
            if (line.size() == 1) {
                continue;
            }
            if (lines.size() == 1) {
                x += object->actualWidth + horizontalSpacing;
            } else if (available <= widths) {
                // No space is left for gaps, so the objects touch and are scaled to fill the width
                // exactly. Only placedWidth changes; actualWidth stays.
                object->placedWidth = available / widths * object->actualWidth;
                x += object->placedWidth;
            } else {
                // The free space is shared among the gaps, so the last object ends at the right
                // edge. Three objects of 80 in 300 get gaps of 30.
                x += object->actualWidth + (available - widths) / float(line.size() - 1);
            }
        }
    }
    calculatedHeight += padding;
}
