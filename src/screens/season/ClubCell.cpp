/*
 * Builds the fields of a club cell, replacing the crest and colour with empty values when there is
 * no club.
 */
#include "screens/season/ClubCell.h"

#include "ui/ClubPictures.h"
#include "ui/ZubView.h"

Row ClubCell(const Team* team, const std::string& name, const Action& action) {
    return {{"name", name},
            {"logo", team != nullptr ? DrawLogoOnImage(team) : std::string()},
            {"color", team != nullptr ? GetCoachTextColor(team) : Color()},
            {"pressable", team != nullptr && action != nullptr},
            {"open", [action] { RunIfSet(action); }}};
}
