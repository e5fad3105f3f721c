#pragma once

#include <string>

#include "services/Dialogs.h"
#include "ui/UiValue.h"

class Team;

/// What a ClubCell.qml shows: the club's crest, and the name in its coach's colour. A null club gives an empty cell,
/// and an empty action one that cannot be pressed.
Row ClubCell(const Team* team, const std::string& name, const Action& action = {});
