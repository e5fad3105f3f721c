#pragma once

#include <cstdint>

#include "ui/ZubView.h"

class Player;

/// Lets a coach dial the salary he proposes to a player: thousands on one wheel, hundreds on the other.
class SalaryPickerView : public ZubView {
public:
    void Initialize(const Player* player, std::function<void(std::int64_t)> onPropose, Action onCancel);
    void BackPressed() override;

private:
    void Dial(std::int64_t salary);
    void Propose();

    std::int64_t proposal = 0;  ///< The wheels can also stand just outside the allowed range.
    std::function<void(std::int64_t)> proposeAction;
    Action cancelAction;
};
