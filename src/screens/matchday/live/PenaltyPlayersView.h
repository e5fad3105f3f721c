#pragma once

#include <optional>

#include "ui/ZubView.h"

class Team;

/// Before a shoot-out a coach puts his takers in order here, by dragging one or by tapping two to swap them.
class PenaltyPlayersView final : public ZubView {
public:
    void Initialize(Team* club);

private:
    void OnPlayerSelected(int index);
    void PlayersChanged(int from, int to);

    Team* team = nullptr;
    std::optional<int> firstSelectedPlayer;
};
