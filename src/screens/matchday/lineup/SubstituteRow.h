#pragma once

#include "ui/UiValue.h"

class Player;

/// The fields that SubstituteRow.qml shows of a player in a line-up list; of an empty spot when he is null.
Row SubstituteRow(const Player* player);
