/*
 * Keeps one proposed salary in step with two wheels, step buttons and a text. Each change goes
 * through `Dial`, which stores the salary and refreshes what is shown; `Propose` checks the range
 * before it hands the salary to the caller.
 */
#include "screens/matchday/hub/SalaryPickerView.h"

#include "model/player/Player.h"
#include "services/LanguageController.h"
#include "services/util/Arithmetic.h"
#include "services/util/Texts.h"
#include "ui/ScreenController.h"

namespace {

constexpr int THOUSAND = 1000;
constexpr int HUNDRED = 100;

std::int64_t Allowed(std::int64_t salary) {
    return Util::Clamp(salary, PLAYER_SALARY_MIN, PLAYER_SALARY_MAX);
}

}  // namespace

void SalaryPickerView::Initialize(const Player* player, std::function<void(std::int64_t)> onPropose, Action onCancel) {
    proposeAction = std::move(onPropose);
    cancelAction = std::move(onCancel);
    // `Turn` takes the wheels as they stand, so 12 and 3 give 12,300 even if that is out of range,
    // while `Step` clamps its result.
    Set({{"title", Translate("TEAM_PLAYER_NEW_SALARY", player->Name())},
         {"current", Translate("TEAM_CURRENTSALARY", Util::MoneyString(player->Salary()))},
         {"mostThousands", PLAYER_SALARY_MAX / THOUSAND},
         {"thousandStep", Util::AttendanceString(THOUSAND)},
         {"hundredStep", Util::AttendanceString(HUNDRED)},
         {"Turn", [this](int thousands, int hundreds) { Dial(thousands * THOUSAND + hundreds * HUNDRED); }},
         {"Step", [this](int amount) { Dial(Allowed(proposal + amount)); }},
         {"Propose", [this] { Propose(); }}});
    // Clamped, then rounded down to what the wheels can show: 12,345 becomes 12,300.
    Dial(Allowed(player->Salary()) / HUNDRED * HUNDRED);
    PlayOpenAnimation();
}

void SalaryPickerView::Dial(std::int64_t salary) {
    proposal = salary;
    // For 12,300 the wheels get 12 and 12,300 % 1000 / 100 = 3.
    Set({{"thousands", salary / THOUSAND},
         {"hundreds", salary % THOUSAND / HUNDRED},
         {"proposal", Util::MoneyString(salary)}});
}

void SalaryPickerView::Propose() {
    // The wheels may stand outside the range, so it is tested here. A refused proposal leaves the
    // picker open to be corrected.
    if (proposal != Allowed(proposal)) {
        Screens().ShowToastMessage(Translate("FINANCE_SALARYINVALID", Util::MoneyString(PLAYER_SALARY_MIN),
                                             Util::MoneyString(PLAYER_SALARY_MAX)));
        return;
    }
    Close();
    // Called without a test, so `onPropose` must be set; `onCancel` may be left empty.
    proposeAction(proposal);
}

void SalaryPickerView::BackPressed() {
    Close();
    RunIfSet(cancelAction);
}
