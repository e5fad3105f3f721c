#pragma once

#include <array>

#include "ui/UiValue.h"

class Match;

/// One match on the live screen: crowd, clubs, score and the last thing that happened. It remembers what it showed,
/// so that a minute only redraws the few matches in which something changed.
class MatchRow {
public:
    explicit MatchRow(Match* shown) : match(shown), stamp(TakeStamp()) {}

    /// What MatchRow.qml reads.
    Row Fields() const;
    /// Whether the row has changed since the last call.
    bool Refresh();

    Match* match;

private:
    using Stamp = std::array<int, 4>;

    Stamp TakeStamp() const;

    Stamp stamp;
};
